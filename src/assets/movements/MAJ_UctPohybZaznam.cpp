/*
 * Defines the posting rule that links a movement kind and a department to accounts, and checks it
 * before saving. The items themselves are not stored in the rule: PopisTriedy computes them from
 * the kind for display, while FKontrola reads them afresh through PolozkyPohybu. UcetPolozky is
 * the one source of the account field names for the record, its form and its overview.
 */
#include "assets/movements/MAJ_UctPohybZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"

TSYS_ZaznamPopis TMAJ_UctPohybZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.maj_uctovanie_pohybov"));
  p.Odkaz(QStringLiteral("maj_pohyb"))
      .Popis(QStringLiteral("Pohyb"))
      .Povinny(QStringLiteral("Číslo pohybu je povinný údaj !"))
      .Filter(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.maj_pohyby p WHERE p.cislo_subjektu = subjekty.cislo_subjektu "
                             "AND p.uctovny = 'A')"))
      .Odkaz(QStringLiteral("maj_odbor"))
      .Popis(QStringLiteral("Odbor"))
      .Povinny(QStringLiteral("Číslo odboru je povinný údaj !"));
  for (int i = 1; i <= 4; ++i) {
    for (bool bMd : {true, false})
      p.Odkaz(UcetPolozky(i, bMd))
          .Popis(bMd ? QStringLiteral("MD") : QStringLiteral("DAL"))
          // A synthetic account has dots in positions 4 to 6 and is never posted to.
          .Filter(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')"));
    // A computed column, so a change of the kind's items shows in all its rules at once, without
    // touching them.
    p.Vyraz(QStringLiteral("polozka%1").arg(i),
            QStringLiteral("(SELECT poh.polozka%1 FROM ksz.maj_pohyby poh "
                           "WHERE poh.cislo_subjektu = ksz.maj_uctovanie_pohybov.maj_pohyb)")
                .arg(i))
        .Popis(QStringLiteral("Položka %1").arg(i))
        .Volby(SYS_ComboBoxStyle->DC_MajPohybPolozka());
  }
  return p;
}

TMAJ_UctPohybZaznam::TMAJ_UctPohybZaznam() { Popis = PopisTriedy(); }

// Item 2 gives "pol2_md" for debit and "pol2_dal" for credit; these are column names of the table.
QString TMAJ_UctPohybZaznam::UcetPolozky(int i, bool bMd) {
  return QStringLiteral("pol%1_%2").arg(i).arg(bMd ? QLatin1String("md") : QLatin1String("dal"));
}

QStringList TMAJ_UctPohybZaznam::PolozkyPohybu(TSYS_Connection& c, int nPohyb) {
  const TSYS_Result r = c.Exec(QStringLiteral("SELECT polozka1, polozka2, polozka3, polozka4 FROM ksz.maj_pohyby "
                                              "WHERE cislo_subjektu = :pohyb"),
                               {{QStringLiteral("pohyb"), nPohyb}});
  QStringList a;
  // The list has four entries even when the kind is not found, so callers may index 0 to 3.
  for (int i = 0; i < 4; ++i)
    a << (r.RowCount() > 0 ? r.AsString(0, i).trimmed() : QString());
  return a;
}

// The record's own number is left out, or saving an existing rule again would collide with itself.
bool TMAJ_UctPohybZaznam::InyPravidloParu() {
  return Hlavicka.Connection()
             ->Exec(QStringLiteral("SELECT 1 FROM ksz.maj_uctovanie_pohybov WHERE maj_pohyb = :pohyb AND "
                                   "maj_odbor = :odbor AND cislo_subjektu <> :cs"),
                    {{QStringLiteral("pohyb"), Pole("maj_pohyb").AsInteger()},
                     {QStringLiteral("odbor"), Pole("maj_odbor").AsInteger()},
                     {QStringLiteral("cs"), nCislo_subjektu}})
             .RowCount() > 0;
}

// Refuses at the first failure and names the field concerned. The pair is tested before the
// accounts, and a database error also refuses the save, since the rule could not be checked.
bool TMAJ_UctPohybZaznam::FKontrola() {
  const int nPohyb = Pole("maj_pohyb").AsInteger();
  QStringList aPolozky;
  try {
    TSYS_Connection& c = *Hlavicka.Connection();
    if (InyPravidloParu())
      return Odmietni(sDuplicita, QStringLiteral("maj_pohyb"));
    // The kind's items as they stand now, whatever the form was shown.
    aPolozky = PolozkyPohybu(c, nPohyb);
  } catch (...) {
    return Odmietni(ExceptionText(std::current_exception()), QStringLiteral("maj_pohyb"));
  }
  for (int i = 1; i <= 4; ++i) {
    // Accounts are demanded only for items the kind has; the others may stay empty.
    if (aPolozky.at(i - 1).isEmpty())
      continue;
    for (bool bMd : {true, false}) {
      const QString sPole = UcetPolozky(i, bMd);
      // A kind with item 2 and a rule without pol2_dal is refused with the text for item 2, side
      // DAL, on that field.
      if (Hlavicka.FieldByName(sPole).AsInteger() <= 0)
        return Odmietni(QStringLiteral("%1. účtovná položka - účet strany %2 je povinný údaj !")
                            .arg(i)
                            .arg(bMd ? QLatin1String("MD") : QLatin1String("DAL")),
                        sPole);
    }
  }
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TMAJ_UctPohybForm, TMAJ_UctPohybZaznam);
