#pragma once

// Layouts of the scenes that frame a run.
inline constexpr const char* START_CG_SCENE_PREFAB = "Prefab/Scene/StartCGScene";
inline constexpr const char* AIRPORT_SCENE_PREFAB = "Prefab/Scene/AirportScene";
inline constexpr const char* STORY_SCENE_PREFAB = "Prefab/Scene/StoryScene";

// Registers the opening film, the final fight and the end story.
void RegisterStoryScenes();
