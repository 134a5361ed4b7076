#include "reports/vat/REP_DPH_PriznanieVST_2007.h"


namespace {

using TDruh = TREP_DPH_PriznanieVST::TDruh;

// The rows top to bottom; a row without text continues the text above it.
const TREP_DPH_PriznanieVST::TRiadokFormy aRiadky[] = {
    {"Dodanie tovaru a služby (§8, 9 zákona)", 4, "R01", "R02", TDruh::Zakazany, false},
    {"", 4, "R03", "R04", TDruh::Zakazany, false},
    {"Nadobudnutie tovaru v tuzemsku (§11)", 4, "R05", "R06", TDruh::Zakazany, false},
    {"", 4, "R07", "R08", TDruh::Zakazany, false},
    {"Tovary, pri ktorých príjemca platí daň", 4, "R09", "R10", TDruh::Zakazany, false},
    {"Tovary, pri ktorých druhý odb. platí daň", 4, "R11", "R12", TDruh::Zakazany, false},
    {"Dod. tovarov a služieb s osl. od dane", 4, "R13", nullptr, TDruh::Zakazany, false},
    {"podľa § 43 ods. 1, 2 a 4 zákona", 20, "R14", nullptr, TDruh::Zakazany, false},
    {"podľa § 46, 47 a § 48 ods. 8 zákona", 20, "R15", nullptr, TDruh::Zakazany, false},
    {"Daňová povinnosť pri zrušení reg. (§ 81)", 4, nullptr, "R16", TDruh::Povoleny, false},
    {"Daň celkom", 4, nullptr, "R17", TDruh::Vypocitany, true},
    {"Odpočítanie dane celkom podľa § 49 - 54 zákona", 4, nullptr, "R18", TDruh::Povoleny, true},
    {"", 4, nullptr, "R19", TDruh::Povoleny, true},
    {"podľa § 51 ods. 1 písm. a) zákona", 16, nullptr, "R20", TDruh::Zakazany, false},
    {"", 16, nullptr, "R21", TDruh::Zakazany, false},
    {"podľa § 51 ods. 1 písm. d) zákona", 16, nullptr, "R22", TDruh::Zakazany, false},
    {"", 16, nullptr, "R23", TDruh::Zakazany, false},
    {"Odpočítanie dane pri registrácií platiteľa dane podľa § 55 zákona", 4, nullptr, "R24", TDruh::Povoleny, false},
    {"Vrátenie dane cestujúcim pri vývoze tovaru podľa § 60 zákona", 4, nullptr, "R25", TDruh::Povoleny, false},
    {"Preddavok na daň za zdaňovacie obdobie podľa §78a zákona", 4, nullptr, "R26", TDruh::Povoleny, false},
    {"Vlastná daňová povinnosť", 4, nullptr, "R27", TDruh::Vypocitany, true},
    {"Vlastná daňová povinnosť upravená o zaplatený preddavok (§78a)", 4, nullptr, "R28", TDruh::Vypocitany, true},
    {"Nadmerný odpočet", 4, nullptr, "R29", TDruh::Vypocitany, true},
    {"Nadmerný odpočet upravený o zaplatený preddavok (§78a)", 4, nullptr, "R30", TDruh::Vypocitany, true},
    {"Nadmerný odpočet odpočítaný od vlastnej daňovej povinnosti (§79)", 4, nullptr, "R31", TDruh::Povoleny, false},
    {"Vlastná daňová povinnosť na úhradu", 4, nullptr, "R32", TDruh::Vypocitany, true},
    {"Trojstranný obchod podľa §45 zákona", 4, "R33", "R34", TDruh::Zakazany, false},
    {"Údaje dodatočného daňového priznania", 4, "R35", "R36", TDruh::Povoleny, false},
};

Currency Kladne(const Currency& n) { return n > Currency() ? n : Currency(); }

} // namespace

TREP_DPH_PriznanieVST_2007::TREP_DPH_PriznanieVST_2007(QWidget* pParent) : TREP_DPH_PriznanieVST(pParent) {
  setObjectName(QStringLiteral("REP_DPH_PriznanieVST_2007"));
  setFixedSize(705, 569);
  Riadky2012(aRiadky, nullptr);
  Dokonci();
  PravaStrana2012(560);
}

void TREP_DPH_PriznanieVST_2007::R20Change() {
  // The assignments below change edits and so call back; one complete run gives
  // the values, the nested calls would only repeat it.
  if (bPocita)
    return;
  bPocita = true;
  const auto r = [this](const char* s) { return Hodnota(QLatin1String(s)); };
  const auto nastav = [this](const char* s, const Currency& n) { Nastav(QLatin1String(s), n); };
  Currency nDan;
  for (const char* s : {"R02", "R04", "R06", "R08", "R10", "R12", "R16"})
    nDan += r(s);
  nastav("R17", nDan);
  const Currency nSaldo = r("R17") - r("R18") - r("R19") - r("R24") - r("R25");
  nastav("R27", Kladne(nSaldo));
  const bool bPreddavok = r("R26") != Currency();
  nastav("R28", bPreddavok ? Kladne(r("R27") - r("R26")) : Currency());
  nastav("R29", Kladne(-nSaldo));
  nastav("R30", bPreddavok && r("R29") != Currency() ? Kladne(r("R29") + r("R26")) : Currency());
  // The set-off is capped by the liability before the advance and never negative.
  if (r("R31") > r("R27"))
    nastav("R31", r("R27"));
  if (r("R31") < Currency())
    nastav("R31", Currency());
  // With an advance, what remains after it is to pay: an advance that covers the
  // whole liability leaves nothing, not the liability once more.
  nastav("R32", Kladne((bPreddavok ? r("R28") : r("R27")) - r("R31")));
  bPocita = false;
}
