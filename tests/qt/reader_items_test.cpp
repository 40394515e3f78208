// Item movies of the text reader's later categories, as the data build made
// them: each loads on the desktop, and the connect-the-dots game takes the
// dots in their order only.
#include <QFile>
#include <filesystem>

#include "DesktopFixture.h"

namespace desktoptest {
namespace {

namespace fs = std::filesystem;

class ReaderItemsTest : public DesktopTest {
 protected:
  // Copies the built movie Data/RES/<folder>/1.dat and shows it; null when
  // the data folder was not built.
  MovieForm* ShowBuilt(const std::string& folder) {
    const fs::path built = fs::path(QINGHE_BINARY_DIR) / "Data" / "RES" / folder / "1.dat";
    QFile file(QString::fromStdString(built.string()));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const std::string relative = "Data/RES/" + folder + "/1.dat";
    WriteFile(relative, file.readAll());
    auto* form = platform::App().CreateForm<MovieForm>();
    form->Flashbg.SetMovie(appDir() + relative);
    form->Show();
    Settle();
    return form;
  }
  static QVariant Call(QQuickItem* root, const char* function, const QVariant& argument = {}) {
    QVariant result;
    if (argument.isValid()) {
      QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result),
                                Q_ARG(QVariant, argument));
    } else {
      QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result));
    }
    return result;
  }
};

TEST_F(ReaderItemsTest, EachNewCategorysMovieLoads) {
  struct Case {
    std::string folder;
    bool bilingual;  // English lines with their Chinese under them
  };
  const Case cases[] = {{"estory", true}, {"qwyx", true},  {"qssky", false}, {"kllx", false},
                        {"bzyzb", false}, {"qwts", false}, {"gwxzz", false}, {"qqb", false}};
  for (const Case& c : cases) {
    MovieForm* form = ShowBuilt(c.folder);
    if (!form) GTEST_SKIP() << "no built data folder";
    QQuickItem* root = Player(form->Flashbg).Root();
    ASSERT_NE(root, nullptr) << c.folder;
    EXPECT_EQ(root->width(), 768) << c.folder;
    QVariant bilingual = root->property("bilingual");
    if (bilingual.isValid()) {
      EXPECT_EQ(bilingual.toBool(), c.bilingual) << c.folder;
    }
    platform::App().Reset();
  }
}

// The kite: four dots. Only the next dot counts; the shape is done when the
// last is reached, and starting again clears it.
TEST_F(ReaderItemsTest, DotsAreJoinedInTheirOrderOnly) {
  MovieForm* form = ShowBuilt("kllx");
  if (!form) GTEST_SKIP() << "no built data folder";
  QQuickItem* root = Player(form->Flashbg).Root();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->property("dots").toList().size(), 4);
  const struct {
    int dot;
    int reached;
  } steps[] = {{2, 0}, {0, 1}, {0, 1}, {3, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 4}};
  for (const auto& step : steps) {
    Call(root, "touch", step.dot);
    EXPECT_EQ(root->property("reached").toInt(), step.reached) << "after dot " << step.dot;
    EXPECT_EQ(root->property("finished").toBool(), step.reached == 4) << "after dot " << step.dot;
  }
  Call(root, "restart");
  EXPECT_EQ(root->property("reached").toInt(), 0);
  EXPECT_FALSE(root->property("finished").toBool());
}

}  // namespace
}  // namespace desktoptest
