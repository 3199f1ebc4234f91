#pragma once

// Registers the networking components that scene templates may carry
// ("GameNetworkLoading").
void RegisterNetComponents();
