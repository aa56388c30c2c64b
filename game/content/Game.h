#pragma once
// The game's entry points for the app: registration of scenes and templates, and the report.

namespace holdout {

// Registers the game's scenes and templates with the engine and requests the first scene.
void InitGame();

// Adds the game's own members to the run report.
void AddReportMembers();

}  // namespace holdout
