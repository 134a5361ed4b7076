/*
 * Supplies the SQL conditions and value lists behind the warehouse's pick lists. A condition and
 * its parameters come from separate functions and must be used as a pair: PlatneSadzby with
 * PlatnostDnes, PlatneKodyVystupu with KodyVystupu. Both pairs take the date from the session when
 * the parameters are built.
 */
#include "warehouse/SKL_Ponuky.h"

#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/runtime/SYS_Global.h"

namespace SKL_Ponuky {

QString PlatneSadzby() {
  // The text starts with AND, so it can only extend a WHERE clause, in a query that exposes
  // subjekty under that name. The last bracket closes EXISTS.
  return QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.skl_sadzby_dph r WHERE r.cislo_subjektu = subjekty.cislo_subjektu "
                        "AND ") +
         PlatnyRiadokKoduDPH(QStringLiteral("r"), QStringLiteral(":dnes")) + QLatin1Char(')');
}

TSYS_Params PlatnostDnes() { return {{QStringLiteral("dnes"), SYS_Global->GetCurDate()}}; }

QString PlatneKodyVystupu() { return PonukaKodovDPH(QStringLiteral("strana"), QStringLiteral("dnes")); }

TSYS_Params KodyVystupu() {
  return {{QStringLiteral("strana"), QStringLiteral("VYS")}, {QStringLiteral("dnes"), SYS_Global->GetCurDate()}};
}

const TSYS_ComboColumn& TypyPohybov() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const TSYS_ComboColumn typy{{{QStringLiteral("1"), QStringLiteral("Príjem - nákup")},
                                      {QStringLiteral("2"), QStringLiteral("Príjem - produkcia")},
                                      {QStringLiteral("3"), QStringLiteral("Iné")},
                                      {QStringLiteral("4"), QStringLiteral("Prevod - príjem")},
                                      {QStringLiteral("5"), QStringLiteral("Predaj")},
                                      {QStringLiteral("6"), QStringLiteral("Spotreba")},
                                      {QStringLiteral("7"), QStringLiteral("Manká a škody")},
                                      {QStringLiteral("8"), QStringLiteral("Prevod - výdaj")},
                                      {QStringLiteral("9"), QStringLiteral("Precenenie")}}};
  return typy;
}

bool JeVydajovyTyp(const QString& sTyp) {
  // The length test comes first because text compares character by character: "55" also lies
  // between "5" and "8". An empty type gives false.
  return sTyp.size() == 1 && sTyp >= QLatin1String("5") && sTyp <= QLatin1String("8");
}

} // namespace SKL_Ponuky
