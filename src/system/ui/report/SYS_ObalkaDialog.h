#pragma once
#include <QFont>

class TSYS_DataSet;

// What the envelope print's report dialog offers the report function AlignText:
// the envelope chosen, the font its texts are measured in, and the addresses on
// the one now printed (NAZOV1, NAZOV2, ULICA, PSC, OBEC, STAT).
class TSYS_ObalkaDialog {
public:
  enum class TObalka { Ziadna, C6, C5, DL };
  virtual ~TSYS_ObalkaDialog() = default;
  virtual TObalka Obalka() const = 0;
  virtual QFont Pismo() const = 0;
  virtual const TSYS_DataSet& Adresy() const = 0;
};
