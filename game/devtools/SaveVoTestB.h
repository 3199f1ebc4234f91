#pragma once

// A plain test record (not part of the save).
struct SaveVoTestB {
  int age = 0;
};
