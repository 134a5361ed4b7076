/*
 * Edits a posting template as a header with lines and checks its amounts at two points.
 * FKontrolaPolozka judges the single line held in Polozka and lets KontrolaAnalytiky ask which
 * dimensions the line's account demands. FAfterUpdate then has KontrolaRiadkov read the stored
 * lines back and compare their amounts with the kind of template. The header flag specialna
 * decides both amount checks, and the editor pointers filled by the constructor tell a refusal
 * which field it concerns.
 */
#include "codelists/CIS_KontForm.h"

#include "accounting/rules/UCT_Analytika.h"
#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_Query.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_KontForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.kontacia_hlavicka"))
      .Stlpec(QStringLiteral("typ"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypKontacie))
      .Stlpce({QStringLiteral("specialna"), QStringLiteral("poznamka")})
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Číslo kontácie je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov kontácie je povinný údaj !"), true);
}

TCIS_KontForm::TCIS_KontForm() {
  setObjectName(QStringLiteral("CIS_KontForm"));
  setWindowTitle(QStringLiteral("Kontácie"));
  ZaznamHlavicky = Popis();
  // A dimension never chosen is stored as none (0), as the table's columns declare.
  Riadky(QStringLiteral("ksz.kontacia_polozka"), {QStringLiteral("suma")})
      .Odkaz(QStringLiteral("ucet"))
      .Odkaz(QStringLiteral("utvar"))
      .Odkaz(QStringLiteral("okruh"))
      .Odkaz(QStringLiteral("stroj"));

  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kontácia:", Edit("refer").Dlzka(30).Do(DBRefer), "Názov:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Typ:", Combo("typ", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypKontacie)).Prazdna(), "",
           Check("specialna", QStringLiteral("Špeciálna kontácia")))
      .Row("Poznámka:", Edit("poznamka").Dlzka(100));
  // Do stores each editor in its member pointer. FKontrolaPolozka, KontrolaAnalytiky and
  // VFocusPolozka use these pointers later, and they stay null if the Do call is dropped.
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Účet:", Lookup("ucet_refer").Do(DBUcet), Lookup("ucet_nazov"), "Suma:", Calc("suma").Do(DBSuma))
      .Row("Útvar:", Lookup("utvar_refer").Do(DBUtvar), Lookup("utvar_nazov"))
      .Row("Okruh činnosti:", Lookup("okruh_refer").Do(DBOkruh), Lookup("okruh_nazov"))
      .Row("Stroj:", Lookup("stroj_refer").Do(DBStroj), Lookup("stroj_nazov"));
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("Riadok"), 50);
  RDevGrid->AddColumn(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 80);
  RDevGrid->AddColumn(QStringLiteral("ucet_nazov"), QStringLiteral("Názov účtu"), 220);
  RDevGrid->AddColumn(QStringLiteral("utvar_refer"), QStringLiteral("Útvar"), 60);
  RDevGrid->AddColumn(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 60);
  RDevGrid->AddColumn(QStringLiteral("stroj_refer"), QStringLiteral("Stroj"), 70);
  RDevGrid->AddColumn(QStringLiteral("suma"), QStringLiteral("Suma"), 90);
  FormCreate();
}

// Reads the flag from the header as it stands in the form, saved or not; KontrolaRiadkov reads the
// stored one instead.
bool TCIS_KontForm::JeSpecialna() const {
  return Hlavicka.FieldByName(QStringLiteral("specialna")).AsString() == QLatin1String("A");
}

bool TCIS_KontForm::FAfterReset() {
  Hlavicka.FieldByName(QStringLiteral("specialna")).SetAsString(QStringLiteral("N"));
  return true;
}

// Zero means no amount, so a new line already suits an ordinary template, while a special one
// makes the user fill it in.
bool TCIS_KontForm::FAfterResetPolozka() {
  Polozka.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(0));
  return true;
}

// The activities offered are those allowed for the line's unit (none without a
// unit); the accounts offered are analytic ones.
bool TCIS_KontForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladForm::BeforeCiselnik(sField))
    return false;
  // The unit is read when the list is opened, so it has to be chosen before the activity. For
  // accounts, characters 4 to 6 decide: "501100" gives "100" and is offered, while "501...",
  // "50...." and "5....." all give "..." and are left out.
  if (sField == QLatin1String("okruh"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT pol.cislo_subjektu FROM ksz.utvary_polozka pol "
                                     "WHERE pol.cislo_subjektu = :kont_utvar AND "
                                     "pol.okruh = subjekty.cislo_subjektu)"),
                      {{QStringLiteral("kont_utvar"), Polozka.FieldByName(QStringLiteral("utvar")).AsInteger()}});
  else if (sField == QLatin1String("ucet"))
    AddFilterCiselnik(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')"));
  return true;
}

bool TCIS_KontForm::FKontrolaPolozka() {
  // The account comes first because KontrolaAnalytiky looks up the required dimensions by it; 0
  // stands for no account.
  if (Polozka.FieldByName(QStringLiteral("ucet")).AsInteger() <= 0)
    return Odmietni(QStringLiteral("Účet je povinný údaj !"), DBUcet);
  // Only a missing amount is caught here. An amount on a line of an ordinary template passes this
  // check and is refused by KontrolaRiadkov during the save.
  if (JeSpecialna() && Polozka.FieldByName(QStringLiteral("suma")).AsCurrency() == Currency(0))
    return Odmietni(QStringLiteral("Pre špeciálnu kontáciu suma riadku je povinný údaj !"), DBSuma);
  return KontrolaAnalytiky();
}

// Only the dimensions a template can carry are required here: unit, activity and
// machine. Partner, pairing mark and the others come with the document line.
bool TCIS_KontForm::KontrolaAnalytiky() {
  // The read reports its own failure and gives no letters then.
  const bool bUzZlyhalo = SYS_Error->Failed();
  // The failure state is noted before the read, so that an error recorded earlier is not taken for
  // a failure of this one. Only a failure that appears during the read ends the check here.
  const QString sAnalytika = GetPovinnaAnalytika(Polozka.FieldByName(QStringLiteral("ucet")).AsInteger());
  if (!bUzZlyhalo && SYS_Error->Failed())
    return false;
  struct TRozmer {
    bool (*pPovinny)(const QString&);
    const char* sPole;
    QWidget* pEditor;
    const char* sText;
  };
  // Each row ties a test on the account's letters to the field, the editor and the wording of the
  // refusal, so a further dimension needs just one more row. The table is built on each call
  // because it copies the editor pointers of this form.
  const TRozmer aRozmery[] = {{JePovinnyUtvar, "utvar", DBUtvar, "útvar"},
                              {JePovinnyOkruh, "okruh", DBOkruh, "okruh činnosti"},
                              {JePovinnyStroj, "stroj", DBStroj, "číslo stroja"}};
  const QString sUcet = Polozka.FieldByName(QStringLiteral("ucet_refer")).AsString();
  // The first missing dimension ends the check, in the order unit, activity, machine. If the
  // account demands unit and machine and both are 0, the user is told of the unit first.
  for (const TRozmer& r : aRozmery)
    if (r.pPovinny(sAnalytika) && Polozka.FieldByName(QString::fromLatin1(r.sPole)).AsInteger() <= 0)
      return Odmietni(QStringLiteral("Pre účet \"%1\" %2 je povinná položka !").arg(sUcet, QString::fromUtf8(r.sText)),
                      r.pEditor);
  return true;
}

// KontrolaRiadkov may raise on a database error; the exception is turned into a recorded failure
// and false, so it does not leave this method.
bool TCIS_KontForm::FAfterUpdate() {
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
bool TCIS_KontForm::KontrolaRiadkov() {
  auto q = CreateQuery();
  // The kind of template is read from the database together with the lines. A missing header or an
  // empty flag counts as ordinary through COALESCE.
  q->SQL = QStringList{
      QStringLiteral("SELECT pol.suma, COALESCE(hl.specialna, 'N') AS specialna, pol.riadok"),
      QStringLiteral("  FROM ksz.kontacia_polozka pol"),
      QStringLiteral("  LEFT OUTER JOIN ksz.kontacia_hlavicka hl ON hl.cislo_subjektu = pol.cislo_subjektu"),
      QStringLiteral(" WHERE pol.cislo_subjektu = :cislo_subjektu"), QStringLiteral(" ORDER BY pol.riadok")};
  q->SetParam(QStringLiteral("cislo_subjektu"), nCislo_subjektu);
  q->Open();
  for (q->First(); !q->Eof(); q->Next()) {
    const bool bSuma = q->FieldByName(QStringLiteral("suma")).AsCurrency() != Currency(0);
    const bool bSpecialna = q->FieldByName(QStringLiteral("specialna")).AsString() == QLatin1String("A");
    // A line is right when both values agree: an amount in a special template, or none in an
    // ordinary one. An amount of 25 with the flag "N" gives true against false and is refused; 0
    // with "A" is refused too, with the other message. The lowest such line number is the one
    // reported, as the rows come ordered by riadok.
    if (bSuma == bSpecialna)
      continue;
    SYS_Error->SetFail(QStringLiteral("Riadok č. ") + q->FieldByName(QStringLiteral("riadok")).AsString() +
                       (bSpecialna ? QStringLiteral(" musí obsahovať sumu!") : QStringLiteral(" nemôže obsahovať sumu!")));
    return false;
  }
  return true;
}

void TCIS_KontForm::VFocusPolozka() { VSetFocus(DBUcet); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_KontForm);
