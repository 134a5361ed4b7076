/*
 * Holds the fixed lists that pair stored codes with the Slovak texts shown for them, one column
 * for each kind. The whole table is built at the first request and then shared read-only; a column
 * is picked by its kind and can translate a code into its text. The same letter means different
 * things in different kinds, so a code can be read only through the column it belongs to: "V" is
 * "Výnosový" in one and "Výdavkový" in another.
 */
#include "system/core/text/SYS_ComboBoxStyle.h"

#include <array>
#include <initializer_list>
#include <utility>

TSYS_ComboBoxStyle* SYS_ComboBoxStyle = nullptr;

// Compares as text, so one lookup serves both text and number codes: the number 1 is found by "1"
// but not by "01". The search runs from the front and the first match wins; an unknown code gives
// an empty text, not the code itself.
QString TSYS_ComboColumn::Text(const QString& sValue) const {
  for (const TSYS_ComboItem& item : aItems)
    if (item.vValue.toString() == sValue)
      return item.sText;
  return {};
}

namespace {

using TTextCodes = std::initializer_list<std::pair<const char*, const char*>>;
using TNumberCodes = std::initializer_list<std::pair<int, const char*>>;

// The items keep the order in which the codes are written. Both parts are copied into QString and
// read as UTF-8, so this source must stay saved in that encoding or the accented texts come out
// garbled.
TSYS_ComboColumn Texts(TTextCodes codes, Qt::Alignment nAlignment = Qt::AlignLeft) {
  TSYS_ComboColumn c{{}, nAlignment};
  for (const auto& [sValue, sText] : codes)
    c.aItems.append({QString::fromUtf8(sValue), QString::fromUtf8(sText)});
  return c;
}

// Keeps the code as an int in the item instead of a text, so the value taken from an item is a
// number.
TSYS_ComboColumn Numbers(TNumberCodes codes, Qt::Alignment nAlignment = Qt::AlignLeft) {
  TSYS_ComboColumn c{{}, nAlignment};
  for (const auto& [nValue, sText] : codes)
    c.aItems.append({nValue, QString::fromUtf8(sText)});
  return c;
}

using TTable = std::array<TSYS_ComboColumn, TSYS_ComboBoxStyle::KindCount>;

// Each column is placed by its kind's index, so the order of the assignments here does not matter.
// A kind left out would keep an empty column, for which every lookup gives an empty text.
TTable BuildTable() {
  using S = TSYS_ComboBoxStyle;
  TTable t;
  t[S::StavDokladu] = Texts({{"Z", "Zapísaný"}, {"R", "Rozúčtovaný"}, {"S", "Stornovaný"}});
  t[S::StavSkladDokladu] =
      Texts({{"Z", "Zapísaný"}, {"R", "Realizovaný"}, {"S", "Stornovaný"}, {"C", "Čiastočne stornovaný"}});
  t[S::TypKontacie] = Texts({{"N", "Nákladový"}, {"V", "Výnosový"}});
  t[S::TypPoklDokladu] = Texts({{"P", "Príjmový"}, {"V", "Výdavkový"}});
  t[S::OdboryPrepojenie] = Texts({{"P", "Kódy produkcie"}, {"S", "Kódy stavieb"}, {"X", "Nič"}});
  // These codes are texts with a leading zero; entered as numbers, "01" would become "1" and no
  // longer match.
  t[S::MajPohybTyp] = Texts({{"01", "Zaradenie"},
                             {"02", "Neúčtovná zmena údajov"},
                             {"03", "Neúčtovná zmena - preradenie"},
                             {"04", "Neúčtovné rozdelenie"},
                             {"05", "Zaradenie nesprávne vyr. majetku"},
                             {"06", "Zmena ocenenia"},
                             {"07", "Technické zhodnotenie"},
                             {"08", "Vyradenie"},
                             {"09", "Vyradenie nesprávne zar. majetku"},
                             {"10", "Automatický odpis"},
                             {"11", "Oprava odpisu"},
                             {"12", "Doúčtovanie odpisu"}});
  t[S::MajPohybPolozka] = Texts({{"01", "Vstupná cena"},
                                 {"02", "Oprávky"},
                                 {"03", "Zostatková cena"},
                                 {"04", "Rozdiel ceny"},
                                 {"05", "Mesačný odpis"},
                                 {"06", "Oprava mesačného odpisu"},
                                 {"07", "Dopočítaný odpis"},
                                 {"08", "Dopočítaný odpis záp."},
                                 {"09", "Odpis od 1.1."}});
  t[S::Mesiac] = Numbers({{1, "január"},
                          {2, "február"},
                          {3, "marec"},
                          {4, "apríl"},
                          {5, "máj"},
                          {6, "jún"},
                          {7, "júl"},
                          {8, "august"},
                          {9, "september"},
                          {10, "október"},
                          {11, "november"},
                          {12, "december"}});
  t[S::Zaokr_euro] = Texts({{"H", "hore"}, {"D", "dole"}, {"M", "matematicky"}});
  t[S::DPH_Strana] = Texts({{"VST", "Vstup"}, {"VYS", "Výstup"}});
  t[S::DPH_Kod] = Texts({{"VST", "DPH na vstupe"}, {"VYS", "DPH na výstupe"}});
  t[S::DruhPV] = Texts({{"V", "Vstup"}, {"Y", "Výstup"}, {"X", "Žiadny"}});
  t[S::TypDPPV] = Texts({{"S", "Soc. poistenie"}, {"Z", "Zdr. poistenie"}, {"O", "Osobná spotreba"}});
  t[S::NemocTyp] = Numbers({{1, "Nemoc"},
                            {2, "Pracovný úraz"},
                            {3, "Mimopracovný úraz"},
                            {4, "Ošetrované"},
                            {5, "Materská/Otcovská"},
                            {6, "Rodičovský príspevok"},
                            {7, "Neplatené voľno"},
                            {8, "Absencia"},
                            {9, "Štrajk"}});
  t[S::Saldokonto] = Texts({{"P", "Pohľadávka"}, {"Z", "Záväzok"}});
  t[S::DruhVykazuKVDPH] = Texts({{"R", "Riadny"}, {"O", "Opravný"}, {"D", "Dodatočný"}});
  t[S::Stvrtrok] = Numbers({{1, "1. štvrťrok"}, {2, "2. štvrťrok"}, {3, "3. štvrťrok"}, {4, "4. štvrťrok"}});
  t[S::DodatocneKV] = Texts({{"N", "Nie"}, {"1", "Ano - zrušenie (1)"}, {"2", "Ano - zaradenie (2)"}});
  t[S::TypZavierky] = Texts({{"VYS", "Výsledovka"}, {"SUV", "Súvaha"}});
  // The third value, -1, is found by the text "-1" like the others, so this column cannot be
  // treated as a plain yes/no flag.
  t[S::TypLoginu] = Numbers({{1, "Áno"}, {0, "Nie"}, {-1, "Len admin"}}, Qt::AlignHCenter);
  t[S::DMSpecTyp] = Texts({{"1", "13. plat"},
                           {"2", "14. plat"},
                           {"3", "Príjmy oslobodené od dane podľa § 5 ods.7 písm.o) zákona (max.500 eur)"},
                           {"4", "Finančný príspevok na stravovanie"}},
                          Qt::AlignHCenter);
  t[S::TypICDPH] = Texts({{"V", "Vlastná firma"}, {"P", "Obchodný partner"}});
  t[S::TypTransakcie] = Texts({{"V", "Výber hotovosti"}, {"P", "Prevod"}, {"K", "Platba kartou"}});
  // A flag column of "A"/"N" as the lists show it.
  t[S::AnoNie] = Texts({{"A", "Ano"}, {"N", "Nie"}});
  return t;
}

} // namespace

const TSYS_ComboColumn& TSYS_ComboBoxStyle::Column(TKind nKind) {
  // Built once, on the first call, even if several threads arrive together. The returned reference
  // therefore stays valid for callers to keep while the program runs. The index is not checked:
  // nKind must be a real kind below KindCount.
  static const TTable table = BuildTable();
  return table[nKind];
}
