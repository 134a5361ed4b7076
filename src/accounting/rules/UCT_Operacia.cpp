/*
 * Sorts the one-character operation codes of money lines into groups and builds the menus that
 * offer them. The group tests share one membership check against a string of letters. The inflow,
 * outflow and internal-document menus filter one master list, so captions and order are kept in a
 * single place; each list is built on first use and then handed out by reference.
 */
#include "accounting/rules/UCT_Operacia.h"

#include "system/core/text/SYS_ComboBoxStyle.h"

namespace {

// The length test comes first, so at(0) is not reached for an empty text. Case and blanks count:
// "i" or "I " is in no group, so a padded value must be trimmed before it is asked.
bool JeJednaZ(const QString& sOperacia, const char* sKody) {
  return sOperacia.size() == 1 && QLatin1String(sKody).contains(sOperacia.at(0));
}

} // namespace

bool JePrijem(const QString& sOperacia) { return JeJednaZ(sOperacia, "I+PRS"); }

bool JeVydavok(const QString& sOperacia) { return JeJednaZ(sOperacia, "U-VZT"); }

bool JeNepriamaOperacia(const QString& sOperacia) { return JeJednaZ(sOperacia, "IPRSUVZT"); }

bool JeOperaciaZalohy(const QString& sOperacia) { return JeJednaZ(sOperacia, "RZIU"); }

bool JeOperaciaUhrady(const QString& sOperacia) { return JeJednaZ(sOperacia, "IU"); }

const TSYS_ComboColumn& KodyOperacii() {
  const auto k = [](const char* sKod, const char* sText) {
    return TSYS_ComboItem{QString::fromLatin1(sKod), QString::fromUtf8(sText)};
  };
  static const TSYS_ComboColumn kody{{k("I", "I - inkaso pohľadávky"), k("+", "+ - priamy výnos"),
                                      k("P", "P - príjem - peniaze na ceste"), k("R", "R - prijatá záloha"),
                                      k("S", "S - vrátenie poskytnutej zálohy"), k("U", "U - úhrada záväzkov"),
                                      k("-", "- - priamy náklad"), k("V", "V - výdavok - peniaze na ceste"),
                                      k("Z", "Z - poskytnutá záloha"), k("T", "T - vrátenie prijatej zálohy")}};
  return kody;
}

namespace {

// Outflow means whatever JePrijem rejects, not what JeVydavok accepts: a code added to
// KodyOperacii but not to JePrijem's letters would land in the expenditure menu.
TSYS_ComboColumn Cast(bool bPrijmy) {
  TSYS_ComboColumn c;
  for (const TSYS_ComboItem& k : KodyOperacii().aItems)
    if (JePrijem(k.vValue.toString()) == bPrijmy)
      c.aItems << k;
  return c;
}

} // namespace

const TSYS_ComboColumn& KodyPrijmov() {
  static const TSYS_ComboColumn kody = Cast(true);
  return kody;
}

const TSYS_ComboColumn& KodyVydavkov() {
  static const TSYS_ComboColumn kody = Cast(false);
  return kody;
}

const TSYS_ComboColumn& KodyInternehoDokladu() {
  static const TSYS_ComboColumn kody = [] {
    TSYS_ComboColumn c;
    for (const TSYS_ComboItem& k : KodyOperacii().aItems)
      if (QStringList{QStringLiteral("I"), QStringLiteral("+"), QStringLiteral("U"), QStringLiteral("-")}.contains(
              k.vValue.toString()))
        c.aItems << k;
    return c;
  }();
  return kody;
}
