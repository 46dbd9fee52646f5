#pragma once
// The scene objects of the process.
class Options_State;
class Play_State;

// The one play scene, which Create_StateInstance registers under PLAY.
Play_State& play_scene();

// The one options page, registered under OPTIONS.
Options_State& options_page();
