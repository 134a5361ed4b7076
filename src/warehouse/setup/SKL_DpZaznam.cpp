/*
 * Describes the movement kinds of the warehouse and checks them before they are accepted.
 * PopisTriedy is the common description of fields, defaults and list columns; the constructor
 * takes it for the record, and PopisZoznamu extends it for the overview. FKontrola then holds the
 * kind's number to the range that belongs to its type.
 */
#include "warehouse/setup/SKL_DpZaznam.h"

#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "warehouse/SKL_Ponuky.h"

namespace {
// The order matters: PopisTriedy pairs these fields by index with their column headings.
const char* const aPriznaky[] = {"nakladovy", "krmiva", "prevod", "produkcia"};
} // namespace

TSYS_ZaznamPopis TSKL_DpZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.skl_druhy_pohybov"));
  // The filter offers a pair only across a transfer: type '4' is offered kinds of type '8' and the
  // reverse. For other types the CASE gives null, the comparison does not hold and the list is
  // empty.
  p.Stlpce({QStringLiteral("typ"), QStringLiteral("nakladovy"), QStringLiteral("krmiva"), QStringLiteral("prevod"),
            QStringLiteral("produkcia"), QStringLiteral("faktura"), QStringLiteral("dkp")})
      // Only a transfer has a paired kind, of the other side of the transfer.
      .Odkaz(QStringLiteral("parovy_pohyb"))
      .Filter(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.skl_druhy_pohybov p WHERE p.cislo_subjektu = "
                             "subjekty.cislo_subjektu AND p.typ = CASE CAST(:typ AS text) WHEN '4' THEN '8' "
                             "WHEN '8' THEN '4' END)"),
              {}, {QStringLiteral("typ")})
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Číslo pohybu je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov pohybu je povinný údaj !"), true)
      .Pole(QStringLiteral("typ")).Povinny(QStringLiteral("Typ pohybu je povinný údaj !"), true);
  // All six flags start as "N", including faktura and dkp, which have no column in the list below.
  for (const char* s : {"faktura", "nakladovy", "krmiva", "dkp", "prevod", "produkcia"})
    p.Pole(QLatin1String(s)).Predvolena(QStringLiteral("N"));
  p.Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 60)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 250)
      .Zoznam(QStringLiteral("typ"), QStringLiteral("Typ pohybu"), 70);
  // One heading for each entry of aPriznaky, in the same order; a new flag needs an entry in both
  // arrays and a higher loop limit.
  const char* aNadpisy[] = {"Nákladový", "Krmivá", "Prevod", "Produkcia"};
  for (int i = 0; i < 4; ++i)
    p.Zoznam(QLatin1String(aPriznaky[i]), QString::fromUtf8(aNadpisy[i]), 70);
  return p.Zoznam(QStringLiteral("parovy_pohyb_refer"), QStringLiteral("Pár. poh."), 60)
      .Zoznam(QStringLiteral("parovy_pohyb_nazov"), QStringLiteral("Názov párového pohybu"), 200);
}

// Works on a fresh copy of the description, so the choice texts for the flags do not reach the one
// used by the record.
TSYS_ZaznamPopis TSKL_DpZaznam::PopisZoznamu() {
  TSYS_ZaznamPopis p = PopisTriedy();
  for (const char* s : aPriznaky)
    p.Pole(QLatin1String(s)).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie));
  return p;
}

TSKL_DpZaznam::TSKL_DpZaznam() { Popis = PopisTriedy(); }

bool TSKL_DpZaznam::FKontrola() {
  bool bCislo = false;
  // Leading zeros are accepted, so "05" is read as 5, while "5a" or an empty number fails the
  // conversion.
  const int n = Pole("refer").AsString().trimmed().toInt(&bCislo);
  if (!bCislo)
    return Odmietni(QStringLiteral("Chybné čslo pohybu !"), QString());
  const QString sTyp = Pole("typ").AsString().trimmed();
  const bool bVydaj = SKL_Ponuky::JeVydajovyTyp(sTyp);
  // The ranges do not overlap, so at most one of the three tests can refuse. Number 12 with an
  // issue type stops here, 60 with a type that is not an issue stops at the second test, and 95
  // passes the third only with type "9".
  if (n > 0 && n <= 49 && bVydaj)
    return Odmietni(QStringLiteral("Pre výdajové pohyby treba uviesť číslo 50 až 89 !"), QStringLiteral("refer"));
  if (n > 49 && n <= 89 && !bVydaj)
    return Odmietni(QStringLiteral("Pre príjmové pohyby treba uviesť ťíslo 01 až 49 !"), QStringLiteral("refer"));
  if (n > 89 && n <= 99 && sTyp != QLatin1String("9"))
    return Odmietni(QStringLiteral("Pre precenenie treba uviesť číslo 90 až 99 !"), QStringLiteral("refer"));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TSKL_DpForm, TSKL_DpZaznam);
KOLMAR_REGISTER_PREHLAD(TSKL_DpPrehlad, TSKL_DpZaznam::PopisZoznamu);
