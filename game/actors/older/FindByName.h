#pragma once

#include <string_view>

namespace eng {
class Transform;
}

namespace older {

// The first descendant of root with that name, depth first; null when none.
eng::Transform* FindByName(const eng::Transform& root, std::string_view name);

}  // namespace older
