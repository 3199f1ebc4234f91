#pragma once

namespace eng {

// Registers SpriteRenderer, TextRenderer and Camera for object templates.
void RegisterRenderComponents();

}  // namespace eng
