#pragma once

// Connects the layers below to the platform services that sit above them:
// the login logic signs in through the platform's sign-in. Call once at
// start-up, before the first scene loads.
void InstallGamePlatformServices();
