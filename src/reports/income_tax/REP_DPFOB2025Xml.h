#pragma once
#include <QStringList>

struct TREP_DPFOBUdaje;

// The type B return of the tax year 2025 as the tax authority's XML (form code
// DPFOBv25): every element of the form in its order, filled from u or with the form's
// fixed value, or left empty; every text escaped.
class TREP_DPFOB2025Xml {
public:
  static QStringList Riadky(const TREP_DPFOBUdaje& u);
};
