// Kinds and states of the forced and hint tutorials; the numbers are written to the save.
#pragma once

namespace game {

/// Kind of a forced tutorial. Saved as its number: append only.
enum class TutorialType {
  None = 0,
  Welcome_Intro = 1,
  House_Upgrade = 2,
  Restaurant_Requirement = 3,
  Water_Minigame_Intro = 4,
  Restaurant_Install = 5,
  Hire_Chef = 6,
  Missions_View = 7,
  Free_Mini_Game_Chest = 8,
};

/// Where a tutorial kind stands. Saved as its number.
enum class TutorialState { NotComplete = 0, Running = 1, Completed = 2 };

/// Who may start a tutorial: `Auto` also by `CheckForTutorialsToStart`, `Manual` only by `ActiveTutorial`.
enum class TutorialPlayType { Auto = 0, Manual = 1 };

/// Whether a completed tutorial may run again.
enum class TutorialPlayRepeatConditionType { SINGLE_TIME = 0, MULTIPLE_TIME = 1 };

/// Kind of a hint tutorial (never saved).
enum class NonIntrusiveTutorialType {
  None = 0,
  Out_Of_Resource_UpgradeView = 1,
  Out_Of_Resource_InstallView = 2,
  Out_Of_Coals_Collect = 3,
};

/// The overlay's highlighter shapes.
enum class TutorialHighliterType {
  None = 0,
  CircleHighlighter = 1,
  FullScreenHighlighter = 2,
  ArrowHighlighter = 3,
  TwoD_ArrowHighlighter = 4,
};

/// Small looping hints the overlay can play.
enum class TutorialIndicationAnimationType { None = 0, JoyStick_Hand_Animation = 1 };

}  // namespace game
