#pragma once

// The journal consolidation line by line, as a bookkeeper would do it by hand and as
// the test oracle of the set-based TUCT_UpravaDennika: the groups are read whole,
// then every line of the year is deleted one by one, then each group whose sum is
// not zero cents after rounding half away from zero is inserted, register row first,
// with the next code. Runs in the caller's transaction on the working connection.
class TUpravaDennikaPoRiadkoch {
public:
  static void Prebuduj(int nRok, int nUzivatel);
};
