/*
 * Holds the catalogue of the protected code lists and derives from each entry the description that
 * its form, record and overview share. Vsetky builds the entries once, Popis turns an entry into a
 * record description, and Registruj enters the factories while static objects are initialised. A
 * new list therefore needs only an entry in Vsetky.
 */
#include "payroll/setup/MZD_ChranenyZoznam.h"

#include "payroll/setup/MZD_ChranenyForm.h"
#include "payroll/setup/MZD_ChranenyZaznam.h"

#include "system/ui/overview/SYS_PrehladGridForm.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TMZD_ChranenyZoznam Zoznam(int nTrieda, const char* sForm, const char* sPrehlad, const char* sTabulka,
                           const char* sNadpis) {
  TMZD_ChranenyZoznam z;
  z.nTrieda = nTrieda;
  z.sForm = S(sForm);
  z.sPrehlad = S(sPrehlad);
  z.sTabulka = S(sTabulka);
  z.sNadpis = S(sNadpis);
  return z;
}

// The list's own column: its name, label and length.
TMZD_ChranenyZoznam& Stlpec(TMZD_ChranenyZoznam& z, const char* sStlpec, const char* sPopis, int nDlzka) {
  z.sStlpec = S(sStlpec);
  z.sPopis = S(sPopis);
  z.nDlzka = nDlzka;
  return z;
}

// The column is static because the entries keep only its address in pVolby, and copies of an entry
// share it.
const TSYS_ComboColumn& Pohlavie() {
  static const TSYS_ComboColumn c{{{S("Z"), S("Žena")}, {S("M"), S("Muž")}}};
  return c;
}

// Every list registers its form, its record and its overview by the names the
// catalogue gives them.
bool Registruj() {
  for (const TMZD_ChranenyZoznam& z : TMZD_ChranenyZoznam::Vsetky()) {
    // Each factory captures its own copy of the entry, so it does not depend on the loop variable.
    // The record goes by the form's name too, in a registry of its own.
    TSYS_SubjektRegistry::Instance().Register(z.sForm, [z] { return std::make_unique<TMZD_ChranenyForm>(z); });
    TSYS_ZaznamRegistry::Instance().Register(z.sForm, [z] { return std::make_unique<TMZD_ChranenyZaznam>(z.nTrieda, z.Popis()); });
    TSYS_PrehladRegistry::Instance().Register(z.sPrehlad, [z] { return TSYS_PrehladGridForm::Zoznam(z.Popis()); });
  }
  return true;
}
// Exists for its initialiser, which runs the registration before any code asks for a list by name.
const bool bRegistrovane = Registruj();

} // namespace

// A local static is built at the first call, so the catalogue is complete even when Registruj asks
// for it during static initialisation.
const QList<TMZD_ChranenyZoznam>& TMZD_ChranenyZoznam::Vsetky() {
  static const QList<TMZD_ChranenyZoznam> a = [] {
    QList<TMZD_ChranenyZoznam> a;
    TMZD_ChranenyZoznam rodStav =
        Zoznam(900, "TMZD_RodStavForm", "TMZD_RodstavPrehlad", "ksz.mzd_rodinny_stav", "Rodinný stav");
    Stlpec(rodStav, "pohlavie", "Pohlavie", 1);
    rodStav.sPovinny = S("Pohlavie je povinný údaj !");
    rodStav.vPredvolena = S("M");
    rodStav.pVolby = &Pohlavie();
    // The column is locked together with the code on delivered rows.
    rodStav.bAkoKod = true;
    TMZD_ChranenyZoznam stat = Zoznam(901, "TMZD_StatForm", "TMZD_StatPrehlad", "ksz.mzd_stat", "Štáty");
    Stlpec(stat, "kod", "Kód", 3);
    // This list's own column is already labelled Kód, so its refer takes another label.
    stat.sKod = S("Číslo:");
    TMZD_ChranenyZoznam profesia = Zoznam(914, "TMZD_ProfesiaForm", "TMZD_ProfesiaPrehlad", "ksz.mzd_profesia", "Profesia");
    Stlpec(profesia, "druh_prace", "Druh práce", 7);
    profesia.sNapoveda = S("( číselný kód pre RLFO )");
    TMZD_ChranenyZoznam typZr = Zoznam(928, "TMZD_TypZrForm", "TMZD_TypZrPrehlad", "ksz.mzd_typ_zrazky", "Typ zrážky");
    Stlpec(typZr, "oznac", "Označenie", 1);
    typZr.sPovinny = S("Označenie je povinný údaj !");
    typZr.bAkoKod = true;
    a << rodStav << stat << Zoznam(913, "TMZD_DruhPPVForm", "TMZD_DruhPPVPrehlad", "ksz.mzd_druh_ppv", "Druh PPV")
      << profesia
      << Zoznam(915, "TMZD_ZrusPPVForm", "TMZD_ZrusPPVPrehlad", "ksz.mzd_zrusenie_ppv", "Dôvod zrušenia PPV")
      << Zoznam(916, "TMZD_InvalidForm", "TMZD_InvalidPrehlad", "ksz.mzd_invalidita", "Zmenená pracovná schopnosť")
      << Zoznam(917, "TMZD_SposobVyplForm", "TMZD_SposobVyplPrehlad", "ksz.mzd_sposob_vypl", "Spôsob vyplácania")
      << Zoznam(919, "TMZD_VyplMiestoForm", "TMZD_VyplMiestoPrehlad", "ksz.mzd_vyplatne_miesto", "Výplatné miesto")
      << typZr;
    return a;
  }();
  return a;
}

TSYS_ZaznamPopis TMZD_ChranenyZoznam::Popis() const {
  // The code, the name and the list's own column are checked in the order the
  // clerk fills them in.
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(sTabulka);
  p.Pole(S("refer")).Povinny(S("Kód je povinný údaj !"), true);
  p.Pole(S("nazov")).Povinny(S("Názov je povinný údaj !"), true);
  if (!sStlpec.isEmpty()) {
    p.Stlpec(sStlpec).Popis(sPopis);
    // The column is mandatory only when the entry has a message for it: Pohlavie must be filled
    // in, while the Kód of Štáty may stay empty.
    if (!sPovinny.isEmpty())
      p.Povinny(sPovinny, true);
    if (vPredvolena.isValid())
      p.Predvolena(vPredvolena);
    if (pVolby)
      p.Volby(*pVolby);
  }
  // New rows start as N, which leaves them deletable and their code editable; the form and the
  // record lock only rows marked A.
  p.Stlpec(S("ochrana"))
      .Popis(S("Systémový"))
      .Predvolena(S("N"))
      .Nekopirovat()
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie));
  // The grid heading is the form label without its colon, "Kód:" giving "Kód", so sKod has to end
  // with one.
  p.Zoznam(S("refer"), sKod.chopped(1), 70).Zoznam(S("nazov"), S("Názov"), 250);
  if (!sStlpec.isEmpty())
    p.Zoznam(sStlpec, sPopis, 90);
  p.Zoznam(S("ochrana"), S("Systémový"), 70);
  return p;
}
