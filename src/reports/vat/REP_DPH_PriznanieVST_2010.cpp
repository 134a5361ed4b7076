#include "reports/vat/REP_DPH_PriznanieVST_2010.h"


namespace {

using TDruh = TREP_DPH_PriznanieVST::TDruh;

// The rows top to bottom; a row without text continues the text above it.
const TREP_DPH_PriznanieVST::TRiadokFormy aRiadky[] = {
    {"Dodanie tovaru a služby (§8, 9 zákona)", 4, "R01", "R02", TDruh::Zakazany, false},
    {"", 4, "R03", "R04", TDruh::Zakazany, false},
    {"Nadobudnutie tovaru v tuzemsku (§11)", 4, "R05", "R06", TDruh::Zakazany, false},
    {"", 4, "R07", "R08", TDruh::Zakazany, false},
    {"Tovary, pri ktorých príjemca platí daň", 4, "R09", "R10", TDruh::Zakazany, false},
    {"Služby, pri ktorých príjemca platí daň", 4, "R11", "R12", TDruh::Zakazany, false},
    {"Tovary, pri ktorých druhý odb. platí daň", 4, "R13", "R14", TDruh::Zakazany, false},
    {"Dod. tovarov a služieb s osl. od dane", 4, "R15", nullptr, TDruh::Zakazany, false},
    {"podľa § 43 ods. 1, 2 a 4 zákona", 20, "R16", nullptr, TDruh::Zakazany, false},
    {"podľa § 46, 47 a § 48 ods. 8 zákona", 20, "R17", nullptr, TDruh::Zakazany, false},
    {"Daňová povinnosť pri zrušení reg. (§ 81)", 4, nullptr, "R18", TDruh::Povoleny, false},
    {"Daň celkom", 4, nullptr, "R19", TDruh::Vypocitany, true},
    {"Odpočítanie dane celkom podľa § 49 - 54 zákona", 4, nullptr, "R20", TDruh::Povoleny, true},
    {"", 4, nullptr, "R21", TDruh::Povoleny, true},
    {"podľa § 51 ods. 1 písm. a) zákona", 16, nullptr, "R22", TDruh::Zakazany, false},
    {"", 16, nullptr, "R23", TDruh::Zakazany, false},
    {"podľa § 51 ods. 1 písm. d) zákona", 16, nullptr, "R24", TDruh::Zakazany, false},
    {"", 16, nullptr, "R25", TDruh::Zakazany, false},
    {"Odpočítanie dane pri registrácií platiteľa dane podľa § 55 zákona", 4, nullptr, "R26", TDruh::Povoleny, false},
    {"Vrátenie dane cestujúcim pri vývoze tovaru podľa § 60 zákona", 4, nullptr, "R27", TDruh::Povoleny, false},
    {"Vlastná daňová povinnosť", 4, nullptr, "R28", TDruh::Vypocitany, true},
    {"Vlastná daňová povinnosť upravená o zaplatený preddavok (§78a)", 4, nullptr, "R29", TDruh::Povoleny, true},
    {"Nadmerný odpočet", 4, nullptr, "R30", TDruh::Vypocitany, true},
    {"Nadmerný odpočet upravený o zaplatený preddavok (§78a)", 4, nullptr, "R31", TDruh::Povoleny, true},
    {"Nadmerný odpočet odpočítaný od vlastnej daňovej povinnosti (§79)", 4, nullptr, "R32", TDruh::Povoleny, false},
    {"Vlastná daňová povinnosť na úhradu", 4, nullptr, "R33", TDruh::Vypocitany, true},
    {"Trojstranný obchod podľa §45 zákona", 4, "R34", "R35", TDruh::Zakazany, false},
    {"Údaje dodatočného daňového priznania", 4, "R36", "R37", TDruh::Povoleny, false},
};

} // namespace

TREP_DPH_PriznanieVST_2010::TREP_DPH_PriznanieVST_2010(QWidget* pParent) : TREP_DPH_PriznanieVST(pParent) {
  setObjectName(QStringLiteral("REP_DPH_PriznanieVST_2010"));
  setFixedSize(705, 574);
  Riadky2012(aRiadky, "R17");
  Dokonci();
  PravaStrana2012(565);
}

void TREP_DPH_PriznanieVST_2010::R20Change() {
  // The assignments below change edits and so call back; one complete run gives
  // the values, the nested calls would only repeat it.
  if (bPocita)
    return;
  bPocita = true;
  const auto r = [this](const char* s) { return Hodnota(QLatin1String(s)); };
  Currency nDan;
  for (const char* s : {"R02", "R04", "R06", "R08", "R10", "R12", "R14", "R18"})
    nDan += r(s);
  Nastav(QStringLiteral("R19"), nDan);
  Vysledok(r("R19") - r("R20") - r("R21") - r("R26") - r("R27"), {"R28", "R30", "R32", "R33"});
  // A typed adjusted liability replaces line 28 as what the set-off is taken from;
  // the set-off stays capped by line 28.
  if (r("R29") != Currency()) {
    const Currency nUhrada = r("R29") - r("R32");
    Nastav(QStringLiteral("R33"), nUhrada > Currency() ? nUhrada : Currency());
  }
  bPocita = false;
}
