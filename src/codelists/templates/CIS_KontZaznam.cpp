/*
 * Describes how a posting template is stored and listed, and refuses one whose lines do not fit
 * its kind or their accounts. The descriptions name the columns, the required fields and the
 * joins, and new headers and lines get their defaults from the reset methods. Checking has two
 * stages: FKontrolaPolozka tests a single line while it is being edited, and FAfterUpdate reads
 * all the written lines back and compares them with the header. The second stage is needed because
 * a change of the header's kind also affects lines that nobody edited.
 */
#include "codelists/templates/CIS_KontZaznam.h"

#include "accounting/rules/UCT_Analytika.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Connection.h"

// Povinny applies to the field named just before it, so the order of the calls in this chain
// matters.
TSYS_ZaznamPopis TCIS_KontZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.kontacia_hlavicka"))
      .Stlpec(QStringLiteral("typ"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypKontacie))
      .Stlpce({QStringLiteral("specialna"), QStringLiteral("poznamka")})
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Číslo kontácie je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov"))
      .Povinny(QStringLiteral("Názov kontácie je povinný údaj !"), true);
}

TSYS_ZaznamPopis TCIS_KontZaznam::PopisZoznamu() {
  return PopisTriedy()
      .Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.kontacia_polozka pol ON pol.cislo_subjektu = "
                               "ksz.kontacia_hlavicka.cislo_subjektu AND pol.riadok = 1"))
      .Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.subjekty ucet ON ucet.cislo_subjektu = pol.ucet"))
      .Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.subjekty utvar ON utvar.cislo_subjektu = pol.utvar"))
      .Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.subjekty okruh ON okruh.cislo_subjektu = pol.okruh"))
      .Vyraz(QStringLiteral("ucet_refer"), QStringLiteral("ucet.refer"))
      .Vyraz(QStringLiteral("utvar_refer"), QStringLiteral("utvar.refer"))
      .Vyraz(QStringLiteral("okruh_refer"), QStringLiteral("okruh.refer"))
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Kontácia"), 90)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 250)
      .Zoznam(QStringLiteral("typ"), QStringLiteral("Typ"), 90)
      .Zoznam(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 80)
      .Zoznam(QStringLiteral("utvar_refer"), QStringLiteral("Útvar"), 60)
      .Zoznam(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 60)
      .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250);
}

TCIS_KontZaznam::TCIS_KontZaznam() {
  // Only the account is required outright. Whether unit, activity and machine are needed depends
  // on the account, so KontrolaAnalytiky decides that.
  Popis = PopisTriedy();
  // A dimension never chosen is stored as none (0), as the table's columns declare.
  PopisPolozky = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.kontacia_polozka"))
                     .Stlpce({QStringLiteral("suma")})
                     .Odkaz(QStringLiteral("ucet"))
                     .Povinny(QStringLiteral("Účet je povinný údaj !"))
                     .Odkaz(QStringLiteral("utvar"))
                     .Odkaz(QStringLiteral("okruh"))
                     .Odkaz(QStringLiteral("stroj"));
}

// Only "A" means special; "N", an empty value or anything else means ordinary.
bool TCIS_KontZaznam::JeSpecialna() const {
  return Hlavicka.FieldByName(QStringLiteral("specialna")).AsString() == QLatin1String("A");
}

bool TCIS_KontZaznam::FAfterReset() {
  Pole("specialna").SetAsString(QStringLiteral("N"));
  return true;
}

// Zero stands for "no amount" in both checks of the lines.
bool TCIS_KontZaznam::FAfterResetPolozka() {
  Polozka.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(0));
  return true;
}

// Catches a special template's line without an amount at once. The opposite case, an ordinary
// template's line with 50, is not refused here but by KontrolaRiadkov after the lines are written.
bool TCIS_KontZaznam::FKontrolaPolozka() {
  if (JeSpecialna() && Polozka.FieldByName(QStringLiteral("suma")).AsCurrency() == Currency(0))
    return OdmietniPolozku(QStringLiteral("Pre špeciálnu kontáciu suma riadku je povinný údaj !"), QStringLiteral("suma"));
  return KontrolaAnalytiky();
}

// Only the dimensions a template can carry are required here: unit, activity and
// machine. Partner, pairing mark and the others come with the document line.
bool TCIS_KontZaznam::KontrolaAnalytiky() {
  // The read reports its own failure and gives no letters then.
  const bool bUzZlyhalo = SYS_Error->Failed();
  // The failure state is compared before and after the read, so a failure reported earlier is not
  // taken for one of this read. Without the test, a failed read would give no letters and the line
  // would pass as needing no dimension.
  const QString sAnalytika = GetPovinnaAnalytika(Polozka.FieldByName(QStringLiteral("ucet")).AsInteger());
  if (!bUzZlyhalo && SYS_Error->Failed())
    return false;
  struct TRozmer {
    bool (*pPovinny)(const QString&);
    const char* sPole;
    const char* sText;
  };
  // The order decides which missing dimension is reported first. If the account requires unit and
  // machine and the line has unit 12 and machine 0, the unit passes and the refusal names "číslo
  // stroja" and the field stroj.
  const TRozmer aRozmery[] = {{JePovinnyUtvar, "utvar", "útvar"},
                              {JePovinnyOkruh, "okruh", "okruh činnosti"},
                              {JePovinnyStroj, "stroj", "číslo stroja"}};
  // Both values go into the message in one arg() call, so a "%2" inside the account code would not
  // be replaced.
  const QString sUcet = Polozka.FieldByName(QStringLiteral("ucet_refer")).AsString();
  for (const TRozmer& r : aRozmery)
    if (r.pPovinny(sAnalytika) && Polozka.FieldByName(r.sPole).AsInteger() <= 0)
      return OdmietniPolozku(
          QStringLiteral("Pre účet \"%1\" %2 je povinná položka !").arg(sUcet, QString::fromUtf8(r.sText)),
          QString::fromLatin1(r.sPole));
  return true;
}

// Any exception, not just EKolmar, becomes a reported failure and a false result, so none leaves
// this method.
bool TCIS_KontZaznam::FAfterUpdate() {
  try {
    return KontrolaRiadkov();
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri kontrole riadkov kontácie !"),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

// Every written line, after this save's lines: switching a template between
// ordinary and special needs its amounts changed in the same save.
bool TCIS_KontZaznam::KontrolaRiadkov() {
  // The kind is read from the stored header, and a missing header or a NULL counts as "N".
  // Ordering by riadok makes the lowest faulty line the one reported.
  const TSYS_Result r = Hlavicka.Connection()->Exec(
      QStringLiteral("SELECT pol.suma, COALESCE(hl.specialna, 'N') AS specialna, pol.riadok"
                     "  FROM ksz.kontacia_polozka pol"
                     "  LEFT OUTER JOIN ksz.kontacia_hlavicka hl ON hl.cislo_subjektu = pol.cislo_subjektu"
                     " WHERE pol.cislo_subjektu = :cislo_subjektu ORDER BY pol.riadok"),
      {{QStringLiteral("cislo_subjektu"), nCislo_subjektu}});
  for (int i = 0; i < r.RowCount(); ++i) {
    const bool bSuma = r.AsCurrency(i, 0) != Currency(0);
    const bool bSpecialna = r.AsString(i, 1) == QLatin1String("A");
    // A line is right when exactly one side agrees with its kind: special with 100 and ordinary
    // with 0 pass. Special with 0 "musí obsahovať sumu", ordinary with 100 "nemôže obsahovať
    // sumu". A template without lines passes, as the loop never runs.
    if (bSuma == bSpecialna)
      continue;
    SYS_Error->SetFail(QStringLiteral("Riadok č. ") + QString::number(r.AsInteger(i, 2)) +
                       (bSpecialna ? QStringLiteral(" musí obsahovať sumu!") : QStringLiteral(" nemôže obsahovať sumu!")));
    return false;
  }
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TCIS_KontForm, TCIS_KontZaznam);
