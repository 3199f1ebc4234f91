#pragma once

#include <string>
#include <string_view>

// The player id is a bearer credential: every log line that names one shows
// it through this. Each byte but the last four becomes '*' ("****1234" for
// "abcd1234"); an id of four bytes or fewer is masked whole, so no log ever
// holds a complete id. "" stays "". Shared with the server.
std::string MaskedId(std::string_view id);
