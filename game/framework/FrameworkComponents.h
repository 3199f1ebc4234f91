#pragma once

// Registers the framework's components that scene and object templates may
// carry ("QuillframeInitHelper", "QuillframeOnSceneDestoryHandler").
void RegisterFrameworkComponents();
