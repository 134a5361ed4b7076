/*
 * Keeps the dimensions in one static table and lets a member pointer choose the field of a side,
 * so that the same few methods serve them all. The row with a null pointer is the pairing symbol,
 * handled as text; the others are integers, where 0 means none.
 */
#include "accounting/rules/UCT_Rozmer.h"

#include "system/data/datasets/SYS_Field.h"

#include <QVariant>

const QList<TUCT_Rozmer>& TUCT_Rozmer::Vsetky() {
  static const QList<TUCT_Rozmer> a = {
      {"utvar", u'U', &TUctStrana::nUtvar, "Útvar:", "útvar", "útvar"},
      {"okruh", u'O', &TUctStrana::nOkruh, "Okruh:", "okruh činnosti", "okruh činnosti"},
      {"partner", u'T', &TUctStrana::nPartner, "Partner:", "partner", "partner"},
      {"parznak", u'Z', nullptr, "Párovací znak:", "párovací znak", "párovací znak"},
      {"stroj", u'S', &TUctStrana::nStroj, "Stroj:", "číslo stroja", "číslo stroja"},
      {"skpmat", u'K', &TUctStrana::nSkpmat, "Skp. mat.:", "skupina materiálu", "číslo skupiny materiálu"},
      {"pracovnik", u'P', &TUctStrana::nPracovnik, "Pracovník:", "číslo pracovníka", "číslo pracovníka"}};
  return a;
}

// A letter without a row adds nothing and a repeated one adds its row again: "SU" gives stroj,
// then utvar.
QList<TUCT_Rozmer> TUCT_Rozmer::Poradie(QStringView sPoradie) {
  QList<TUCT_Rozmer> a;
  for (QChar c : sPoradie)
    for (const TUCT_Rozmer& r : Vsetky())
      if (r.cPismeno == c)
        a << r;
  return a;
}

bool TUCT_Rozmer::Prazdny(const TUctStrana& s) const {
  // JeText() has to be asked first, as a null member pointer must not be applied to s.
  return JeText() ? s.sParznak.trimmed().isEmpty() : s.*pCislo == 0;
}

bool TUCT_Rozmer::Prazdny(const TSYS_Field& f) const {
  return JeText() ? f.AsString().trimmed().isEmpty() : f.AsInteger() == 0;
}

QVariant TUCT_Rozmer::Hodnota(const TUctStrana& s) const {
  return JeText() ? QVariant(s.sParznak) : QVariant(s.*pCislo);
}

void TUCT_Rozmer::Zrus(TUctStrana& s) const {
  if (JeText())
    s.sParznak.clear();
  else
    s.*pCislo = 0;
}
