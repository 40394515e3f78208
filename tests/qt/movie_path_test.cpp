/*
 * Tests MovieFile, which maps a movie or picture path in any of the program's spellings to a real
 * file inside the Data folder. Anything else gives an empty string, and a picture the child chose
 * may lie elsewhere. It also tests MovieUrl, which gives a file URL for the file.
 */
#include "DesktopFixture.h"
#include "frontend/qt/MoviePath.h"

namespace desktoptest {
namespace {

class MoviePathTest : public DesktopTest {};

TEST_F(MoviePathTest, EveryFormOfAProgramPathFindsTheFileInTheDataFolder) {
  WriteFile("Data/picture/ktrw/Dog.png", "png");
  std::string file = appDir() + "Data/picture/ktrw/Dog.png";
  // On Linux the URL form of the application directory is the directory itself.
  const std::string& url = appDir();
  // The spellings are file URLs, folders and names in another case, another install's root written
  // with a "D|" drive, Windows backslashes, a doubled separator and a path relative to the
  // application folder. Each one maps to the same real file.
  for (const std::string& path : {
           "file:///" + url + "Data/picture/ktrw/Dog.png",
           "file:///" + url + "DATA/PICTURE/KTRW/dog.png",
           url + "DATA/picture/ktrw/dog.PNG",
           std::string("D|/Kids/App/Data/picture/ktrw/Dog.png"),
           std::string("file:///D|/Kids/App/data/Picture/ktrw/dog.png"),
           std::string("C:\\Program Files\\App\\Data\\picture\\ktrw\\DOG.png"),
           std::string("Data\\picture\\\\ktrw\\dog.png"),
       }) {
    EXPECT_EQ(qt::MovieFile(path), file) << path;
  }
  EXPECT_EQ(qt::MovieUrl(url + "Data/picture/ktrw/dog.png"), "file://" + file);
}

TEST_F(MoviePathTest, NothingOutsideTheDataFolderIsGivenOut) {
  for (const std::string& path : {
           // Absolute paths elsewhere, ".." climbing out of Data, a file in the application folder
           // itself, another root outside Data and the empty string all give "".
           std::string("/etc/passwd"),
           std::string("file:///etc/passwd"),
           appDir() + "Data/../../secret.txt",
           std::string("Data/../../../etc/passwd"),
           appDir() + "qinghe",
           std::string("D|/Kids/App/Windows/win.ini"),
           std::string(""),
       }) {
    EXPECT_EQ(qt::MovieFile(path), "") << path;
  }
}

TEST_F(MoviePathTest, APictureTheChildChoseMayLieOutsideTheDataFolder) {
  QTemporaryDir home;
  QString photo = home.path() + "/我的照片.jpg";
  QFile file(photo);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("jpg");
  file.close();
  EXPECT_EQ(qt::MovieFile("file:///" + photo.toStdString()), photo.toStdString());
  // A path to a file that does not exist gives "".
  EXPECT_EQ(qt::MovieFile(photo.toStdString() + ".txt"), "");
}

}  // namespace
}  // namespace desktoptest
