/*
 * Keeps the catalogue of protected code lists and, while the program loads, registers a form, a
 * record and an overview for each entry. All three are built from the same entry, and Popis turns
 * it into the description of columns, checks and grid that they share.
 */
#include "payroll/MZD_ChranenyZoznam.h"

#include "payroll/MZD_ChranenyForm.h"
#include "payroll/MZD_ChranenyZaznam.h"

#include "system/ui/overview/SYS_PrehladGridForm.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The names follow from sMeno: "DruhPPV" gives "TMZD_DruhPPVForm" and "TMZD_DruhPPVPrehlad".
TMZD_ChranenyZoznam Zoznam(int nTrieda, const char* sMeno, const char* sTabulka, const char* sNadpis) {
  TMZD_ChranenyZoznam z;
  z.nTrieda = nTrieda;
  z.sForm = S("TMZD_%1Form").arg(S(sMeno));
  z.sPrehlad = S("TMZD_%1Prehlad").arg(S(sMeno));
  z.sTabulka = S(sTabulka);
  z.sNadpis = S(sNadpis);
  return z;
}

// Every list registers its form, its record and its overview by the names the
// catalogue gives them.
bool Registruj() {
  for (const TMZD_ChranenyZoznam& z : TMZD_ChranenyZoznam::Vsetky()) {
    // Each factory holds its own copy of the entry.
    TSYS_SubjektRegistry::Instance().Register(z.sForm, [z] { return std::make_unique<TMZD_ChranenyForm>(z); });
    TSYS_ZaznamRegistry::Instance().Register(z.sForm, [z] { return std::make_unique<TMZD_ChranenyZaznam>(z); });
    TSYS_PrehladRegistry::Instance().Register(z.sPrehlad, [z] { return TSYS_PrehladGridForm::Zoznam(z.Popis()); });
  }
  return true;
}
// Exists only so that its initialisation runs the registration.
const bool bRegistrovane = Registruj();

} // namespace

const QList<TMZD_ChranenyZoznam>& TMZD_ChranenyZoznam::Vsetky() {
  // Built on the first call, so the registration can use it during static initialisation, whatever
  // the order of other globals.
  static const QList<TMZD_ChranenyZoznam> a = [] {
    QList<TMZD_ChranenyZoznam> a;
    a << Zoznam(913, "DruhPPV", "ksz.mzd_druh_ppv", "Druh PPV");
    return a;
  }();
  return a;
}

QString TMZD_ChranenyZoznam::Systemovy(const QString& sRefer) {
  return S("Záznam č. %1 je systémový, vymazanie nie je povolené !").arg(sRefer);
}

TSYS_ZaznamPopis TMZD_ChranenyZoznam::Popis() const {
  // The code, the name and the list's own column are checked in the order the
  // clerk fills them in.
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(sTabulka);
  p.Pole(S("refer")).Povinny(S("Kód je povinný údaj !"), true);
  p.Pole(S("nazov")).Povinny(S("Názov je povinný údaj !"), true);
  if (!sStlpec.isEmpty()) {
    p.Stlpec(sStlpec).Popis(sPopis);
    if (!sPovinny.isEmpty())
      p.Povinny(sPovinny, true);
    if (vPredvolena.isValid())
      p.Predvolena(vPredvolena);
    if (pVolby)
      p.Volby(*pVolby);
  }
  // New rows start with "N", which the record's deletion check lets through.
  p.Stlpec(S("ochrana"))
      .Popis(S("Systémový"))
      .Predvolena(S("N"))
      .Nekopirovat()
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie));
  // The heading is sKod without its last character, as "Kód:" would give "Kód", so sKod must not
  // be empty.
  p.Zoznam(S("refer"), sKod.chopped(1), 70).Zoznam(S("nazov"), S("Názov"), 250);
  if (!sStlpec.isEmpty())
    p.Zoznam(sStlpec, sPopis, 90);
  p.Zoznam(S("ochrana"), S("Systémový"), 70);
  return p;
}
