/*
 * Builds the four wage-type lists and derives from each its record description, form, record and
 * overview. Vsetky makes the lists once, Popis turns one of them into columns, defaults, choices
 * and grid columns, and Registruj hands the registries a factory for each class. Registration runs
 * during static initialization, so the lists and the combo columns are function statics: they are
 * built when first asked for, whatever the order of initializers.
 */
#include "payroll/setup/MZD_DruhMzdyZoznam.h"

#include "payroll/setup/MZD_DruhMzdyForm.h"
#include "payroll/setup/MZD_DruhMzdyZaznam.h"

#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Option 6 is worded without the hours when bNahrady is set, and only bDni adds option 7, the
// fixed rate by days. The codes are the values of typ_sadzba, so a changed caption is harmless to
// stored rows but a changed code is not.
TSYS_ComboColumn Sadzby(bool bNahrady, bool bDni) {
  TSYS_ComboColumn c{{{S("M"), S("M - úkolová mzda (sadzba * množstvo)")},
                      {S("1"), S("1 - sadzba sa zadá ručne")},
                      {S("2"), S("2 - sadzba z mesačnej mzdy")},
                      {S("3"), S("3 - hodinová mzda")},
                      {S("4"), S("4 - priemer na náhrady")},
                      {S("5"), S("5 - minimálna hodinová mzda")},
                      {S("6"), bNahrady ? S("6 - pevná sadzba z DM") : S("6 - pevná sadzba z DM (sadzba * hodiny)")}}};
  if (bDni)
    c.aItems << TSYS_ComboItem{S("7"), S("7 - pevná sadzba z DM (sadzba * dni)")};
  return c;
}

// Built at the first call and kept for the whole run, because the list stores its address in
// pSadzby. The same holds for the two functions after it.
const TSYS_ComboColumn& SadzbyPriame() {
  static const TSYS_ComboColumn c = Sadzby(false, true);
  return c;
}
const TSYS_ComboColumn& SadzbyNahrady() {
  static const TSYS_ComboColumn c = Sadzby(true, false);
  return c;
}
const TSYS_ComboColumn& SadzbyZrazky() {
  static const TSYS_ComboColumn c{{{S("M"), S("M - úkolová mzda (sadzba * množstvo)")}, {S("X"), S("X - žiadny")}}};
  return c;
}
const TSYS_ComboColumn& ZakladNahrad() {
  static const TSYS_ComboColumn c{{{S("A"), S("zarátavať do základu pre prac. náhrady")},
                                   {S("N"), S("nezarátavať")},
                                   {S("J"), S("suma sa rozdelí na 12 mesiacov")}}};
  return c;
}

// Both class names come from sMeno: "Priame" gives TMZD_DMPriameForm and TMZD_DMPriamePrehlad. The
// range, the rate kinds, the flags and ochrana keep the struct's defaults until Vsetky sets them.
TMZD_DruhMzdyZoznam Zoznam(TMZD_DruhMzdyZoznam::TDruh nDruh, int nTrieda, const char* sMeno, const char* sNadpis,
                           const char* sTyp) {
  TMZD_DruhMzdyZoznam z;
  z.nDruh = nDruh;
  z.nTrieda = nTrieda;
  z.sForm = S("TMZD_DM%1Form").arg(S(sMeno));
  z.sPrehlad = S("TMZD_DM%1Prehlad").arg(S(sMeno));
  z.sNadpis = S(sNadpis);
  z.sTyp = S(sTyp);
  return z;
}

// Both ends belong to the range. The refusal is composed here from the same numbers, so 100 and
// 199 put <100;199> into the text and the message cannot drift from the check.
void Rozsah(TMZD_DruhMzdyZoznam& z, int nOd, int nDo, const char* sPre) {
  z.nOd = nOd;
  z.nDo = nDo;
  z.sRozsah = S("Druh mzdy pre %1 musí byť v rozsahu <%2;%3> !").arg(S(sPre)).arg(nOd).arg(nDo);
}

// Every list registers its form, its record and its overview by the names the
// catalogue gives them; nobody creates a system wage type.
bool Registruj() {
  for (const TMZD_DruhMzdyZoznam& z : TMZD_DruhMzdyZoznam::Vsetky()) {
    // The form and the record share the name sForm in two separate registries. Each lambda holds
    // its own copy of the list, so it does not depend on this loop when it runs later.
    TSYS_SubjektRegistry::Instance().Register(z.sForm, [z] { return std::make_unique<TMZD_DruhMzdyForm>(z); });
    TSYS_ZaznamRegistry::Instance().Register(z.sForm, [z] { return std::make_unique<TMZD_DruhMzdyZaznam>(z); });
    TSYS_PrehladRegistry::Instance().Register(z.sPrehlad, [z] {
      std::unique_ptr<TSYS_PrehladGridForm> p = TSYS_PrehladGridForm::Zoznam(z.Popis());
      if (z.nDruh == TMZD_DruhMzdyZoznam::Systemove)
        p->mniNovy->setEnabled(false);
      return p;
    });
  }
  return true;
}
// The constant is there for its initializer, which runs the registration without anyone calling
// it.
const bool bRegistrovane = Registruj();

} // namespace

const QList<TMZD_DruhMzdyZoznam>& TMZD_DruhMzdyZoznam::Vsetky() {
  static const QList<TMZD_DruhMzdyZoznam> a = [] {
    const QStringList aPoistne{S("fzd"), S("fne"), S("fga"), S("fdo"), S("fur"), S("ddp")};
    // The flags that both direct wages and compensations start with "N"; each list then adds its
    // own.
    const QStringList aSpolocne = QStringList{S("hod"), S("dza"), S("nep")} + aPoistne;
    TMZD_DruhMzdyZoznam priame = Zoznam(Priame, 905, "Priame", "Priame mzdy", "P");
    Rozsah(priame, 100, 199, "priame príjmy");
    priame.pSadzby = &SadzbyPriame();
    priame.aNie = aSpolocne + QStringList{S("ine"), S("nad"), S("neponukat"), S("neuctovat")};
    TMZD_DruhMzdyZoznam nahrady = Zoznam(Nahrady, 906, "Nahrady", "Náhrady", "N");
    Rozsah(nahrady, 200, 299, "náhrady");
    nahrady.pSadzby = &SadzbyNahrady();
    nahrady.aNie = aSpolocne + QStringList{S("neponukat"), S("neuctovat")};
    // No range and no rate kinds are set for this list: nOd stays 0, so the record skips the range
    // check, and the null pSadzby leaves typ_sadzba neither required nor limited to choices. Its
    // ochrana default is "A", where the other lists keep "N".
    TMZD_DruhMzdyZoznam system = Zoznam(Systemove, 907, "System", "Systémové druhy miezd", "S");
    system.aNie = QStringList{S("neponukat")};
    system.sOchrana = S("A");
    TMZD_DruhMzdyZoznam zrazky = Zoznam(Zrazky, 908, "Zrazky", "Zrážky zo mzdy", "Z");
    Rozsah(zrazky, 400, 499, "zrážky");
    zrazky.pSadzby = &SadzbyZrazky();
    zrazky.aNie = QStringList{S("zraz_dan"), S("neponukat")};
    return QList<TMZD_DruhMzdyZoznam>{priame, nahrady, system, zrazky};
  }();
  return a;
}

// The calls form a chain in which Povinny, Format, Volby, Filter and the like act on the column
// named last. A conditional call must therefore stay right behind its column; a column inserted
// between them would take over the setting.
TSYS_ZaznamPopis TMZD_DruhMzdyZoznam::Popis() const {
  const bool bPriame = nDruh == Priame, bZrazky = nDruh == Zrazky, bOtvoreny = nDruh != Systemove;
  // Direct wages show perc with four decimals, the other lists in the format of amounts.
  const QString sPerc = bPriame ? S(",0.0000") : TSYS_ZaznamPopis::sFormatSumy;
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.mzd_druh_mzdy"));
  p.Pole(S("refer")).Popis(S("Druh mzdy"));
  if (bOtvoreny)
    p.Povinny(S("Druh mzdy je povinný údaj !"), true);
  p.Pole(S("nazov")).Popis(S("Názov"));
  if (bOtvoreny)
    p.Povinny(S("Názov je povinný údaj !"), true);
  p.Stlpec(S("typ_sadzba")).Popis(S("Typ sadzby"));
  if (pSadzby)
    p.Povinny(S("Typ sadzby je povinný údaj !"), true).Volby(*pSadzby);
  p.Stlpec(S("perc")).Popis(bZrazky ? S("Sadzba") : S("Percento / sadzba")).Format(sPerc);
  const std::pair<const char*, const char*> aPriznaky[] = {
      {"hod", "Do odprac. hodín"},     {"fzd", "Zdravotné poistenie"}, {"fne", "Nemocenské poistenie"},
      {"fga", "Garančné poistenie"},   {"fdo", "St., inv., nezam. a rez. poistenie"},
      {"fur", "Úrazové poistenie"},    {"ddp", "Doplnkové poistenie"}, {"dza", "Zdaňovanie"},
      {"dsa", "Sadzba"},               {"nep", "Nepeňažný"},           {"ine", "Základná mzda"},
      {"nad", "Do nadčasových hodín"}, {"neponukat", "Neponúkať"}};
  for (const auto& [sStlpec, sPopis] : aPriznaky)
    p.Stlpec(S(sStlpec)).Popis(S(sPopis));
  p.Stlpec(S("nah")).Popis(S("Do základu pre prac. náhrady")).Volby(ZakladNahrad());
  // The filter belongs to ucet, so it has to stand before the link typ_zraz is opened.
  p.Odkaz(S("ucet")).Filter(sAnalyticke).Odkaz(S("typ_zraz"));
  // The four lists share one table, and this default gives a new row the typ of its list.
  p.Stlpec(S("typ")).Predvolena(sTyp);
  p.Stlpec(S("ochrana")).Popis(S("Systémový")).Predvolena(sOchrana).Nekopirovat();
  if (nDruh == Priame || nDruh == Nahrady)
    p.Stlpec(S("neuctovat")).Popis(S("Neúčtovať"));
  if (bPriame)
    p.Stlpec(S("typ_spec"))
        .Popis(S("Špeciálny typ"))
        .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DMSpecTyp));
  if (bZrazky)
    p.Stlpec(S("zraz_dan")).Popis(S("Do základu dane"));
  // Each flag in aNie has its column described above, neuctovat and zraz_dan just for the lists
  // that name them. A flag added to aNie needs its description there as well.
  for (const QString& s : aNie)
    p.Pole(s).Predvolena(S("N"));

  // From here on the overview's grid is described: code and name for every list, then the list's
  // own columns, each with a heading and a width.
  p.Zoznam(S("refer"), S("DM"), 50).Zoznam(S("nazov"), S("Názov"), 250);
  switch (nDruh) {
  case Priame: {
    p.Zoznam(S("typ_sadzba"), S("Typ"), 40).Zoznam(S("perc"), S("Perc / Sadzba"), 90);
    const std::pair<const char*, const char*> aStlpce[] = {
        {"hod", "Hod"}, {"fzd", "FZd"}, {"fne", "FNe"}, {"fga", "FGa"}, {"fdo", "FDo"}, {"fur", "FUr"},
        {"ddp", "DDP"}, {"dza", "DZa"}, {"dsa", "DSa"}, {"nep", "Nep"}, {"ine", "Iné"}, {"nad", "Nad"}, {"nah", "Nah"}};
    for (const auto& [sStlpec, sNadpis] : aStlpce)
      p.Zoznam(S(sStlpec), S(sNadpis), 40);
    // ucet_refer is the code of the account behind the link ucet, just as typ_zraz_nazov in the
    // deductions' grid is the name behind typ_zraz.
    p.Zoznam(S("ucet_refer"), S("Účet"), 80)
        .Zoznam(S("neponukat"), S("Neponúkať"), 70)
        .Zoznam(S("ochrana"), S("Systémový"), 70)
        .Zoznam(S("neuctovat"), S("Neúčtovať"), 70)
        .Zoznam(S("typ_spec"), S("Špec. typ"), 150);
    break;
  }
  case Nahrady:
    p.Zoznam(S("typ_sadzba"), S("Typ"), 40)
        .Zoznam(S("dsa"), S("DSa"), 40)
        .Zoznam(S("ucet_refer"), S("Účet"), 80)
        .Zoznam(S("perc"), S("Perc / Sadzba"), 90);
    break;
  case Systemove:
    p.Zoznam(S("ucet_refer"), S("Účet"), 80);
    break;
  case Zrazky:
    p.Zoznam(S("typ_sadzba"), S("Typ"), 40)
        .Zoznam(S("perc"), S("Perc"), 80)
        .Zoznam(S("ucet_refer"), S("Účet"), 80)
        .Zoznam(S("typ_zraz_nazov"), S("Typ zrážky"), 150);
    break;
  }
  return p;
}
