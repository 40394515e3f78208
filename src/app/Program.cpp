/*
 * Starts the program. It shows a splash, fixes the user folder and registers the on-demand screen
 * factories by name. It then creates the main menu and the long-lived forms, group by group,
 * moving the splash's progress bar after each step. Once every long-lived form exists, it shows
 * the main menu and hides the splash. Long-lived forms are built with App().CreateForm through
 * Make, and on-demand screens are built with App().Create through MakeOnDemand. Some names, such
 * as frmjzw, frm_PubForm and frmXGS_Prac, appear in both tables.
 */
#include "app/Program.h"

#include <initializer_list>

#include "activities/chinese/CharacterPractice.h"
#include "activities/chinese/ChineseMenu.h"
#include "activities/chinese/ComprehensiveQuiz.h"
#include "activities/chinese/Idioms.h"
#include "activities/chinese/KnowledgeClassroom.h"
#include "activities/chinese/LearnCharacters.h"
#include "activities/chinese/LearnPinyin.h"
#include "activities/chinese/PinyinMatching.h"
#include "activities/chinese/PoemPractice.h"
#include "activities/chinese/Poems.h"
#include "activities/chinese/TextReader.h"
#include "activities/chinese/ThreeCharacterClassic.h"
#include "activities/chinese/TongueTwisters.h"
#include "activities/crafts/CraftsMenu.h"
#include "activities/crafts/DoodleBoard.h"
#include "activities/crafts/HandicraftGuide.h"
#include "activities/english/CompleteTheWord.h"
#include "activities/english/EnglishMenu.h"
#include "activities/english/KeyboardGame.h"
#include "activities/english/LettersMenu.h"
#include "activities/english/ListeningGame.h"
#include "activities/english/PhoneticSymbols.h"
#include "activities/english/PracticeChooser.h"
#include "activities/english/SeatTheWord.h"
#include "activities/english/WordCards.h"
#include "activities/english/WordConsolidation.h"
#include "activities/english/WordMatching.h"
#include "activities/english/WordPractice.h"
#include "activities/english/WrongWordStats.h"
#include "activities/math/FindThePattern.h"
#include "activities/math/LearningNumbers.h"
#include "activities/math/MathMenu.h"
#include "activities/math/NumberOperations.h"
#include "activities/math/ObservationAndImagination.h"
#include "activities/math/PerceptionOfQuantity.h"
#include "activities/photocard/PhotoCard.h"
#include "activities/pictures/CardBrowser.h"
#include "activities/pictures/GuessingGame.h"
#include "activities/pictures/PictureMenu.h"
#include "activities/pictures/PicturePractice.h"
#include "activities/puzzles/BrainTeasers.h"
#include "activities/puzzles/GuessThePicture.h"
#include "activities/puzzles/MemoryGame.h"
#include "activities/puzzles/PuzzleMenu.h"
#include "activities/puzzles/ShapeJigsaw.h"
#include "activities/puzzles/SpotTheDifference.h"
#include "activities/puzzles/Tangram.h"
#include "activities/songs/MusicCarousel.h"
#include "app/AboutPage.h"
#include "app/LearningReport.h"
#include "app/MainMenu.h"
#include "app/SettingsForm.h"
#include "app/Splash.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Screens.h"
#include "services/UserFolder.h"
#include "services/WrongAnswerBox.h"

namespace app {

using platform::App;

namespace {

using services::ScreenFactory;

// Factory for a form created once during start-up.
template <class T>
platform::Form* Make() {
  return App().CreateForm<T>();
}

// Factory that services::CreateScreen calls each time a registered name is opened.
template <class T>
platform::Form* MakeOnDemand() {
  return App().Create<T>();
}

// Screens created when they are opened; any menu makes them by form name.
struct OnDemandScreen {
  const char* name;
  ScreenFactory create;
};

// Each name is the form name its class passes to ActivityForm, for example "frmzbt" for
// SpotTheDifference; the menus open screens by these names.
const OnDemandScreen OnDemandScreens[] = {
    {"frm_PubForm", &MakeOnDemand<pictures::GuessingGame>},
    {"frmxxjl", &MakeOnDemand<LearningReport>},
    {"frmabout", &MakeOnDemand<AboutPage>},
    {"frmkxxzm", &MakeOnDemand<english::LettersMenu>},
    {"frmABCChoise", &MakeOnDemand<english::PracticeChooser>},
    {"frmabcgame", &MakeOnDemand<english::ListeningGame>},
    {"frmABCKeyboard", &MakeOnDemand<english::KeyboardGame>},
    {"frmjzw", &MakeOnDemand<puzzles::BrainTeasers>},
    {"frmptx", &MakeOnDemand<puzzles::ShapeJigsaw>},
    {"frmcyc", &MakeOnDemand<puzzles::GuessThePicture>},
    {"frmzbt", &MakeOnDemand<puzzles::SpotTheDifference>},
    {"frmjyl", &MakeOnDemand<puzzles::MemoryGame>},
    {"frmqqb", &MakeOnDemand<puzzles::Tangram>},
    {"frmxpy", &MakeOnDemand<chinese::LearnPinyin>},
    {"frmpyddp", &MakeOnDemand<chinese::PinyinMatching>},
    {"frmzsdkt", &MakeOnDemand<chinese::KnowledgeClassroom>},
    {"frmsdys", &MakeOnDemand<math::NumberOperations>},
    {"frmzgl", &MakeOnDemand<math::FindThePattern>},
    {"frmsdxx", &MakeOnDemand<math::LearningNumbers>},
    {"frmGuanCha", &MakeOnDemand<math::ObservationAndImagination>},
    {"frmxgs", &MakeOnDemand<chinese::Poems>},
    {"frmXGS_Prac", &MakeOnDemand<chinese::PoemPractice>},
    {"frmxcy", &MakeOnDemand<chinese::Idioms>},
    {"frmrkl", &MakeOnDemand<chinese::TongueTwisters>},
    {"frmkljdc", &MakeOnDemand<english::WordCards>},
    {"frmkllx", &MakeOnDemand<english::WordPractice>},
    {"frmbqdc", &MakeOnDemand<english::CompleteTheWord>},
    {"frmddp", &MakeOnDemand<english::WordMatching>},
    {"frmdhrz", &MakeOnDemand<english::SeatTheWord>},
    {"frmxyb", &MakeOnDemand<english::PhoneticSymbols>},
    {"frmxhz", &MakeOnDemand<chinese::LearnCharacters>},
    {"frmhanzilianxi", &MakeOnDemand<chinese::CharacterPractice>},
    {"frmzhlx", &MakeOnDemand<chinese::ComprehensiveQuiz>},
    {"frmldgz", &MakeOnDemand<math::PerceptionOfQuantity>},
    {"frmyyzzl", &MakeOnDemand<songs::MusicCarousel>},
    {"frmyqzsg", &MakeOnDemand<crafts::HandicraftGuide>},
    {"frmxsty", &MakeOnDemand<crafts::DoodleBoard>},
};

struct LongLivedForm {
  const char* name;
  ScreenFactory create;  // null while the area is still to come
};

// Each value in progress is set in turn after the group is created; the settings step moves the
// bar to 95 and then 98.
struct StartStep {
  std::initializer_list<LongLivedForm> forms;
  std::initializer_list<int> progress;
};

// The long-lived forms in the order start-up creates them, with the progress
// shown after each group.
const StartStep StartSteps[] = {
    {{{"frmKtrw", &Make<pictures::PictureMenu>}, {"frmdzg", &Make<chinese::TextReader>}}, {50}},
    {{{"frmjzw", &Make<puzzles::BrainTeasers>}, {"frmszj", &Make<chinese::ThreeCharacterClassic>}},
     {55}},
    {{{"frmdtt", &Make<photocard::PhotoCard>}, {"frmywtd", &Make<chinese::ChineseMenu>}}, {60}},
    {{{"frmyygj", &Make<english::EnglishMenu>}, {"frmbcgg", &Make<english::WordConsolidation>}},
     {65}},
    {{{"frmsxly", &Make<math::MathMenu>}, {"frmktrw_lianxi", &Make<pictures::PicturePractice>}},
     {70}},
    {{{"frmwsqqs", &Make<crafts::CraftsMenu>}, {"frmktrwall", &Make<pictures::CardBrowser>}}, {75}},
    {{{"frmyzxly", &Make<puzzles::PuzzleMenu>}}, {80}},
    {{{"frm_PubForm", &Make<pictures::GuessingGame>}}, {83}},
    {{{"frmXGS_Prac", &Make<chinese::PoemPractice>}}, {86}},
    {{{"frmcuoci", &Make<english::WrongWordStats>}}, {90}},
    {{{"frmset", &Make<SettingsForm>}}, {95, 98}},
    {{{"frminfo", &Make<services::WrongAnswerBox>}}, {100}},
};

// Each table entry is registered under its name with services::RegisterScreen.
void RegisterOnDemandScreens() {
  for (const OnDemandScreen& screen : OnDemandScreens) {
    services::RegisterScreen(screen.name, screen.create);
  }
}

}  // namespace

void StartProgram() {
  auto& app = App();
  auto* splash = app.Create<Splash>();
  splash->ProgressBar1.SetPosition(10);
  splash->Show();
  app.Title = "青禾书童";
  // Chosen before anything reads or writes there; clears what killed saves left.
  services::UserFolder();
  // The bar moves to 20 once the user folder has been chosen.
  splash->ProgressBar1.SetPosition(20);
  // Registered before the main menu exists, so its OpenNew commands can already find every
  // factory.
  RegisterOnDemandScreens();
  auto* main = app.CreateForm<MainMenu>();
  splash->ProgressBar1.SetPosition(45);
  for (const StartStep& step : StartSteps) {
    for (const LongLivedForm& form : step.forms) {
      // Entries with a null factory are skipped, so a group may create fewer forms than it lists.
      if (form.create) form.create();
    }
    // For example, once frmKtrw and frmdzg exist the bar shows 50.
    for (int progress : step.progress) splash->ProgressBar1.SetPosition(progress);
  }
  // The main menu appears only after all long-lived forms exist, so its Open commands find them;
  // the splash is then hidden.
  main->Show();
  splash->Hide();
}

}  // namespace app
