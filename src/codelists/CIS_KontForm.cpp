#include "codelists/CIS_KontForm.h"

#include "accounting/rules/UCT_Analytika.h"
#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_Query.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

TCIS_KontForm::TCIS_KontForm() {
  setObjectName(QStringLiteral("CIS_KontForm"));
  setWindowTitle(QStringLiteral("Kontácie"));
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.kontacia_hlavicka.cislo_subjektu, subjekty.refer, subjekty.nazov, "
                     "ksz.kontacia_hlavicka.typ, ksz.kontacia_hlavicka.poznamka, ksz.kontacia_hlavicka.specialna"),
      QStringLiteral("  FROM ksz.kontacia_hlavicka"),
      QStringLiteral("  JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.kontacia_hlavicka.cislo_subjektu"),
      QStringLiteral(" WHERE ksz.kontacia_hlavicka.cislo_subjektu = :cislo_subjektu")};
  Hlavicka.InsertSQL = QStringList{
      QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu, typ, specialna, poznamka) "
                     "VALUES (:cislo_subjektu, :typ, :specialna, :poznamka)")};
  Hlavicka.ModifySQL = QStringList{
      QStringLiteral("UPDATE ksz.kontacia_hlavicka SET typ = :typ, specialna = :specialna, poznamka = :poznamka "
                     "WHERE cislo_subjektu = :OLD_cislo_subjektu")};
  QStringList aCitane{QStringLiteral("SELECT pol.cislo_objektu, pol.cislo_subjektu, pol.riadok, pol.suma, pol.ucet, "
                                     "pol.utvar, pol.okruh, pol.stroj")};
  QStringList aSpojenia;
  for (const char* s : {"ucet", "utvar", "okruh", "stroj"}) {
    const QString sPole = QString::fromLatin1(s);
    aCitane << QStringLiteral(", %1.refer AS %1_refer, %1.nazov AS %1_nazov").arg(sPole);
    aSpojenia << QStringLiteral("  LEFT OUTER JOIN ksz.subjekty %1 ON %1.cislo_subjektu = pol.%1").arg(sPole);
  }
  Polozka.SQL = QStringList{aCitane.join(QString()), QStringLiteral("  FROM ksz.kontacia_polozka pol")} + aSpojenia +
                QStringList{QStringLiteral(" WHERE pol.cislo_subjektu = :cislo_subjektu"),
                            QStringLiteral(" ORDER BY pol.riadok")};
  // A dimension never chosen is stored as none (0).
  Polozka.InsertSQL = QStringList{QStringLiteral(
      "INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, suma, ucet, utvar, okruh, stroj) "
      "VALUES (:cislo_subjektu, :riadok, COALESCE(CAST(:suma AS numeric), 0), :ucet, COALESCE(:utvar, 0), COALESCE(:okruh, 0), "
      "COALESCE(:stroj, 0))")};
  Polozka.ModifySQL = QStringList{QStringLiteral(
      "UPDATE ksz.kontacia_polozka SET cislo_subjektu = :cislo_subjektu, riadok = :riadok, suma = COALESCE(CAST(:suma AS numeric), 0), "
      "ucet = :ucet, utvar = COALESCE(:utvar, 0), okruh = COALESCE(:okruh, 0), stroj = COALESCE(:stroj, 0) "
      "WHERE cislo_objektu = :OLD_cislo_objektu")};

  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kontácia:", Edit("refer").Dlzka(30), "Názov:", Edit("nazov").Dlzka(50))
      .Row("Typ:", Combo("typ", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypKontacie)).Prazdna(), "",
           Check("specialna", QStringLiteral("Špeciálna kontácia")))
      .Row("Poznámka:", Edit("poznamka").Dlzka(100));
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Účet:", Lookup("ucet_refer"), Lookup("ucet_nazov"), "Suma:", Calc("suma"))
      .Row("Útvar:", Lookup("utvar_refer"), Lookup("utvar_nazov"))
      .Row("Okruh činnosti:", Lookup("okruh_refer"), Lookup("okruh_nazov"))
      .Row("Stroj:", Lookup("stroj_refer"), Lookup("stroj_nazov"));
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("Riadok"), 50);
  RDevGrid->AddColumn(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 80);
  RDevGrid->AddColumn(QStringLiteral("ucet_nazov"), QStringLiteral("Názov účtu"), 220);
  RDevGrid->AddColumn(QStringLiteral("utvar_refer"), QStringLiteral("Útvar"), 60);
  RDevGrid->AddColumn(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 60);
  RDevGrid->AddColumn(QStringLiteral("stroj_refer"), QStringLiteral("Stroj"), 70);
  RDevGrid->AddColumn(QStringLiteral("suma"), QStringLiteral("Suma"), 90);
  FormCreate();
}

bool TCIS_KontForm::JeSpecialna() const {
  return Hlavicka.FieldByName(QStringLiteral("specialna")).AsString() == QLatin1String("A");
}

bool TCIS_KontForm::Odmietni(const QString& sText, QWidget* pPanel, const char* sEditor) {
  SYS_Error->SetFail(sText);
  VSetFocus(pPanel->findChild<QWidget*>(QString::fromLatin1(sEditor)));
  return false;
}

bool TCIS_KontForm::FAfterReset() {
  if (!TSYS_DokladForm::FAfterReset())
    return false;
  Hlavicka.FieldByName(QStringLiteral("specialna")).SetAsString(QStringLiteral("N"));
  return true;
}

bool TCIS_KontForm::FAfterResetPolozka() {
  if (!TSYS_DokladForm::FAfterResetPolozka())
    return false;
  Polozka.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(0));
  return true;
}

// The activities offered are those allowed for the line's unit (none without a
// unit); the accounts offered are analytic ones.
bool TCIS_KontForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladForm::BeforeCiselnik(sField))
    return false;
  if (sField == QLatin1String("okruh"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT pol.cislo_subjektu FROM ksz.utvary_polozka pol "
                                     "WHERE pol.cislo_subjektu = :kont_utvar AND "
                                     "pol.okruh = subjekty.cislo_subjektu)"),
                      {{QStringLiteral("kont_utvar"), Polozka.FieldByName(QStringLiteral("utvar")).AsInteger()}});
  else if (sField == QLatin1String("ucet"))
    AddFilterCiselnik(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')"));
  return true;
}

bool TCIS_KontForm::FKontrola() {
  if (!TSYS_DokladForm::FKontrola())
    return false;
  if (Hlavicka.FieldByName(QStringLiteral("refer")).AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Číslo kontácie je povinný údaj !"), tsMain, "refer");
  if (Hlavicka.FieldByName(QStringLiteral("nazov")).AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Názov kontácie je povinný údaj !"), tsMain, "nazov");
  return true;
}

bool TCIS_KontForm::FKontrolaPolozka() {
  if (!TSYS_DokladForm::FKontrolaPolozka())
    return false;
  QWidget* pRiadok = ScrollBoxR->widget();
  if (Polozka.FieldByName(QStringLiteral("ucet")).AsInteger() <= 0)
    return Odmietni(QStringLiteral("Účet je povinný údaj !"), pRiadok, "DBucet_refer");
  if (JeSpecialna() && Polozka.FieldByName(QStringLiteral("suma")).AsCurrency() == Currency(0))
    return Odmietni(QStringLiteral("Pre špeciálnu kontáciu suma riadku je povinný údaj !"), pRiadok, "suma");
  return KontrolaAnalytiky();
}

// Only the dimensions a template can carry are required here: unit, activity and
// machine. Partner, pairing mark and the others come with the document line.
bool TCIS_KontForm::KontrolaAnalytiky() {
  // The read reports its own failure and gives no letters then.
  const bool bUzZlyhalo = SYS_Error->Failed();
  const QString sAnalytika = GetPovinnaAnalytika(Polozka.FieldByName(QStringLiteral("ucet")).AsInteger());
  if (!bUzZlyhalo && SYS_Error->Failed())
    return false;
  struct TRozmer {
    bool (*pPovinny)(const QString&);
    const char *sPole, *sEditor, *sText;
  };
  static const TRozmer aRozmery[] = {{JePovinnyUtvar, "utvar", "DButvar_refer", "útvar"},
                                     {JePovinnyOkruh, "okruh", "DBokruh_refer", "okruh činnosti"},
                                     {JePovinnyStroj, "stroj", "DBstroj_refer", "číslo stroja"}};
  const QString sUcet = Polozka.FieldByName(QStringLiteral("ucet_refer")).AsString();
  for (const TRozmer& r : aRozmery)
    if (r.pPovinny(sAnalytika) && Polozka.FieldByName(QString::fromLatin1(r.sPole)).AsInteger() <= 0)
      return Odmietni(QStringLiteral("Pre účet \"%1\" %2 je povinná položka !").arg(sUcet, QString::fromUtf8(r.sText)),
                      ScrollBoxR->widget(), r.sEditor);
  return true;
}

bool TCIS_KontForm::FAfterUpdate() {
  if (!TSYS_DokladForm::FAfterUpdate())
    return false;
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
    if (bSuma == bSpecialna)
      continue;
    SYS_Error->SetFail(QStringLiteral("Riadok č. ") + q->FieldByName(QStringLiteral("riadok")).AsString() +
                       (bSpecialna ? QStringLiteral(" musí obsahovať sumu!") : QStringLiteral(" nemôže obsahovať sumu!")));
    return false;
  }
  return true;
}

void TCIS_KontForm::VFocus() { VSetFocus(tsMain->findChild<QWidget*>(QStringLiteral("refer"))); }

void TCIS_KontForm::VFocusPolozka() {
  VSetFocus(ScrollBoxR->widget()->findChild<QWidget*>(QStringLiteral("DBucet_refer")));
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_KontForm);
