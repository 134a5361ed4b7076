#include "reports/vat/REP_DPH_PriznanieVST_2021.h"

#include <QFont>

namespace {

using TDruh = TREP_DPH_PriznanieVST::TDruh;

// The rows top to bottom; a row without text continues the text above it.
const TREP_DPH_PriznanieVST::TRiadokFormy aRiadky[] = {
    {"Dodanie tovaru a služby (§8, 9 zákona)", 4, "R01", "R02", TDruh::Zakazany, false},
    {"", 4, "R03", "R04", TDruh::Zakazany, false},
    {"Nadobudnutie tovaru v tuzemsku (§11)", 4, "R05", "R06", TDruh::Zakazany, false},
    {"", 4, "R07", "R08", TDruh::Zakazany, false},
    {"Tovar a služba, pri ktorých príjemca platí daň", 4, "R09", "R10", TDruh::Zakazany, false},
    {"Tovary, pri ktorých druhý odb. platí daň", 4, "R11", "R12", TDruh::Zakazany, false},
    {"Dod. tovarov a služieb s osl. od dane", 4, "R13", nullptr, TDruh::Zakazany, false},
    {"podľa § 43 ods. 1 a 4 zákona", 20, "R14", nullptr, TDruh::Zakazany, false},
    {"podľa § 46, 47 a § 48 ods. 8 zákona", 20, "R15", nullptr, TDruh::Zakazany, false},
    {"Daň podľa §48ca ods. 2., §48d ods. 15 a §48e ods. 3, 6 a 8 zákona", 4, nullptr, "R16", TDruh::Povoleny,
     false},
    {"Daň celkom", 4, nullptr, "R17", TDruh::Vypocitany, true},
    {"Odpočítanie dane celkom podľa § 49 až 52 a", 4, nullptr, "R18", TDruh::Povoleny, true},
    {"§ 54 až 54d zákona", 4, nullptr, "R19", TDruh::Povoleny, true},
    {"podľa § 51 ods. 1 písm. a) zákona", 16, nullptr, "R20", TDruh::Zakazany, false},
    {"", 16, nullptr, "R21", TDruh::Zakazany, false},
    {"podľa § 51 ods. 1 písm. d) zákona", 16, nullptr, "R22", TDruh::Zakazany, false},
    {"", 16, nullptr, "R23", TDruh::Zakazany, false},
    {"Rozdiel v základe dane a v dani §25 a §65", 4, "R24", "R25", TDruh::Zakazany, false},
    {"Rozdiel v základe dane a v dani §25a zákona", 4, "R26", "R27", TDruh::Zakazany, false},
    {"Oprava odpočítanej dane podľa §53 a 53a zákona", 4, nullptr, "R28", TDruh::Zakazany, false},
    {"Oprava odpočítanej dane podľa §53b zákona", 4, nullptr, "R29", TDruh::Zakazany, false},
    {"Odpočítanie dane pri registrácií platiteľa dane podľa § 55 zákona", 4, nullptr, "R30", TDruh::Povoleny, false},
    {"Vrátenie dane cestujúcim pri vývoze tovaru podľa § 60 zákona", 4, nullptr, "R31", TDruh::Povoleny, false},
    {"Vlastná daňová povinnosť", 4, nullptr, "R32", TDruh::Vypocitany, true},
    {"Nadmerný odpočet", 4, nullptr, "R33", TDruh::Vypocitany, true},
    {"Nadmerný odpočet odpočítaný od vlastnej daňovej povinnosti (§79)", 4, nullptr, "R34", TDruh::Povoleny, false},
    {"Vlastná daňová povinnosť na úhradu", 4, nullptr, "R35", TDruh::Vypocitany, true},
    {"Údaje dodatočného daňového priznania", 4, "R36", "R37", TDruh::Povoleny, false},
};

} // namespace

TREP_DPH_PriznanieVST_2021::TREP_DPH_PriznanieVST_2021(QWidget* pParent) : TREP_DPH_PriznanieVST(pParent) {
  setObjectName(QStringLiteral("REP_DPH_PriznanieVST_2021"));
  setFixedSize(705, 576);
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  Riadky2012(aRiadky, "R15");
  Dokonci();
  PravaStrana2012(565);
}

void TREP_DPH_PriznanieVST_2021::R18Change() {
  // The assignments below change edits and so call back; one complete run gives
  // the values, the nested calls would only repeat it.
  if (bPocita)
    return;
  bPocita = true;
  const auto r = [this](const char* s) { return Hodnota(QLatin1String(s)); };
  Currency nDan;
  for (const char* s : {"R02", "R04", "R06", "R08", "R10", "R12", "R16"})
    nDan += r(s);
  Nastav(QStringLiteral("R17"), nDan);
  Vysledok(r("R17") - r("R18") - r("R19") + r("R25") + r("R27") + r("R28") + r("R29") - r("R30") - r("R31"),
           {"R32", "R33", "R34", "R35"});
  bPocita = false;
}
