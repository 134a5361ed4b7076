/*
 * Describes the two versions of the bulk registration list as constant records, which the code
 * handling rows reads in place of asking for a year. The 2026 record points straight at the full
 * code lists of TREP_RegListRiadky, while the 2013 one points at shorter lists picked from them,
 * so a text changed there reaches both unless it is overridden here. Each record is built on the
 * first call and lives until the program ends.
 */
#include "reports/insurance/REP_RegListVerzia.h"

#include "reports/insurance/REP_RegListRiadky.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The items of list c whose codes the older list knows, in c's order, with the
// older texts where they differ.
TSYS_ComboColumn Vyber(const TSYS_ComboColumn& c, const QStringList& aKody,
                       std::initializer_list<std::pair<const char*, const char*>> aIneTexty = {}) {
  // A code in aKody that c does not contain is silently skipped, so a mistyped one simply leaves
  // no item.
  TSYS_ComboColumn v;
  for (const auto& p : c.aItems)
    if (aKody.contains(p.vValue.toString())) {
      // A copy, so that the older text does not get into the shared list.
      auto item = p;
      for (const auto& [sKod, sText] : aIneTexty)
        if (item.vValue.toString() == S(sKod))
          item.sText = S(sText);
      v.aItems.append(item);
    }
  return v;
}

} // namespace

const TREP_RegListVerzia& RegListVerzia2026() {
  static const TREP_RegListVerzia v = [] {
    TREP_RegListVerzia v;
    // Selects the first width of each field in the row table; 1 selects the second.
    v.nStlpec = 0;
    v.sVerzia = S("rlzec2026");
    v.sSchema = S("RLZEC-v2026.xsd");
    v.bNamespacePrvy = true;
    v.sIczPrvok = S("variabilnySymbol");
    v.pTypyZec = &TREP_RegListRiadky::TypyZec();
    v.pTypyPomeru = &TREP_RegListRiadky::TypyPomeru();
    v.pDovodyPrerusenia = &TREP_RegListRiadky::DovodyPrerusenia();
    v.bPlneKontroly = v.bPlnaIdentita = v.bUdajePrace = v.bKontaktListu = v.bIban = true;
    v.bNarodenieVzdy = false;
    v.sOdPPAtribut = S("typZec");
    v.sOdPPPole = S("OD_PP_TYPZEC");
    // regListyZec holds one to 300 regListZec.
    v.nNajmenejRiadkov = 1;
    v.nNajviacRiadkov = 300;
    return v;
  }();
  return v;
}

const TREP_RegListVerzia& RegListVerzia2013() {
  // The lists are static because v keeps their addresses.
  static const TSYS_ComboColumn typyZec = Vyber(
      TREP_RegListRiadky::TypyZec(),
      {S("ZEC"), S("ZECN"), S("ZECD1"), S("ZECD1N"), S("ZECD2"), S("ZECD2N"), S("ZECD3"), S("ZECD3N"), S("ZECD4"),
       S("ZECD4N"), S("ZECDDPP"), S("ZECDDPN"), S("ZECD"), S("ZECDN"), S("ZECDNDP"), S("ZECDNNPDPPVN"), S("ZECDNSDP")},
      {{"ZECD4", "DoBPŠ bez dôchodkového poistenia - pravidelný príjem"},
       {"ZECD4N", "DoBPŠ bez dôchodkového poistenia - nepravidelný príjem"},
       {"ZECDDPP", "DoBPŠ len na dôchodkové poistenie – pravidelný príjem"},
       {"ZECDDPN", "DoBPŠ len na dôchodkové poistenie - nepravidelný príjem"}});
  static const TSYS_ComboColumn typyPomeru = Vyber(TREP_RegListRiadky::TypyPomeru(), {S("1"), S("2")});
  static const TSYS_ComboColumn dovody =
      Vyber(TREP_RegListRiadky::DovodyPrerusenia(),
            {S("1"), S("2"), S("3"), S("4"), S("5"), S("6"), S("7"), S("8"), S("9"), S("10")});
  static const TREP_RegListVerzia v = [] {
    TREP_RegListVerzia v;
    v.nStlpec = 1;
    v.sVerzia = S("rlzec2013");
    v.sSchema = S("RLZEC-v2013.xsd");
    v.bNamespacePrvy = false;
    v.sIczPrvok = S("icz");
    v.pTypyZec = &typyZec;
    v.pTypyPomeru = &typyPomeru;
    v.pDovodyPrerusenia = &dovody;
    // The full checks have to stay off: they read ICPV, which this version's table lacks.
    v.bPlneKontroly = v.bPlnaIdentita = v.bUdajePrace = v.bKontaktListu = v.bIban = false;
    v.bNarodenieVzdy = true;
    v.sOdPPAtribut = S("pracPomer");
    v.sOdPPPole = S("OD_PP_PRACPOMER");
    return v;
  }();
  return v;
}
