#pragma once

// Connects the layers below to the services that sit above them: the login
// logic signs in through the platform's sign-in, and the data root reaches
// the player rules, the world map, the statistics, the server bookkeeping
// and the adverts. Call once at start-up, before the first scene loads.
void InstallGamePlatformServices();

// The data root's part of the above (GameRunServices), for programs and
// tests that run the records without the platform's sign-in.
void InstallGameRunServices();

// The scene flow's part (GameFlowServices): the platform's start-up steps,
// the SDK's exit and the rewarded video.
void InstallGameFlowServices();
