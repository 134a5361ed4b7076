/*
 * Edits an account of the chart and keeps the branch below it consistent. On leaving the number
 * field, DBReferExit fills the record from the synthetic account; FKontrola then checks the form
 * of the number and that its parent exists; after the write, FAfterUpdate passes the flags of a
 * dotted account to those under it through PrenesPriznaky. The field lists at the top drive the
 * defaults, the takeover and the push down, and Popis has to read every column they name.
 */
#include "codelists/CIS_RozvrhForm.h"

#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"


using namespace SYS_Layout;

namespace {

// The flags for required analytics. The lists below are built from this one, so it has to be
// defined before them, and a name added here also reaches Popis, the defaults in FAfterReset, the
// takeover and the push down. Its check box is added separately in the constructor.
const QStringList aDimenzie{QStringLiteral("p_utvar"),     QStringLiteral("p_okruh"), QStringLiteral("p_partner"),
                            QStringLiteral("p_parznak"),   QStringLiteral("p_pracovnik"),
                            QStringLiteral("p_stroj"),     QStringLiteral("p_skpmat")};
// What a synthetic account hands to an account typed under it, beyond the name.
const QStringList aZoSyntetickeho = aDimenzie + QStringList{QStringLiteral("p_doklad"), QStringLiteral("aktivum"),
                                                            QStringLiteral("danovy"), QStringLiteral("platnost_od"),
                                                            QStringLiteral("platnost_do"), QStringLiteral("zaokr_euro"),
                                                            QStringLiteral("saldokonto")};
// What a saved dotted account pushes down to every account under it.
const QStringList aPrenasane = aDimenzie + QStringList{QStringLiteral("p_doklad"), QStringLiteral("aktivum"),
                                                       QStringLiteral("danovy"), QStringLiteral("zaokr_euro"),
                                                       QStringLiteral("saldokonto")};

// Puts an empty choice in front, on a copy of the shared column, so that the combo can show and
// set an account without an open-item kind, which is how FAfterReset starts a new one.
TSYS_ComboColumn SaldokontoVolby() {
  TSYS_ComboColumn c = SYS_ComboBoxStyle->DC_Saldokonto();
  c.aItems.prepend({QString(), QString()});
  return c;
}

} // namespace

TSYS_ZaznamPopis TCIS_RozvrhForm::Popis() {
  // Every column: what a synthetic account hands down, the protection and the
  // deletion mark; the flags shown as "Ano"/"Nie", the open-item kind by its name.
  const QStringList aPriznaky = aDimenzie + QStringList{QStringLiteral("p_doklad"), QStringLiteral("aktivum"),
                                                        QStringLiteral("danovy"), QStringLiteral("ochrana")};
  TSYS_ZaznamPopis popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.uctovny_rozvrh"));
  // Volby applies to the column just added by Stlpec, so the order inside the loop matters. For
  // example, p_utvar gets the yes/no texts and saldokonto its own, while platnost_od, zaokr_euro
  // and vymazat stay plain.
  for (const QString& s : aZoSyntetickeho + QStringList{QStringLiteral("ochrana"), QStringLiteral("vymazat")}) {
    popis.Stlpec(s);
    if (aPriznaky.contains(s))
      popis.Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie));
    else if (s == QLatin1String("saldokonto"))
      popis.Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::Saldokonto));
  }
  return popis;
}

TCIS_RozvrhForm::TCIS_RozvrhForm() {
  setObjectName(QStringLiteral("CIS_RozvrhForm"));
  setWindowTitle(QStringLiteral("Účtovný rozvrh"));
  ZaznamHlavicky = Popis();

  // As a local static it is built when the first form is created, not during program start, since
  // it reads through the pointer SYS_ComboBoxStyle. Later forms reuse it.
  static const TSYS_ComboColumn saldokonto = SaldokontoVolby();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo účtu:", Edit("refer").Dlzka(30).Do(DBRefer))
      .Row("Názov účtu:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Platnosť od:", Edit("platnost_od").ReadOnly(), "do:", Edit("platnost_do").ReadOnly())
      .Row("", Check("aktivum", QStringLiteral("Aktívum")), "", Check("danovy", QStringLiteral("Daňový")))
      .Row("Saldokonto:", Combo("saldokonto", saldokonto))
      .Row("Povinná analytika:", Check("p_utvar", QStringLiteral("Útvar")), "",
           Check("p_okruh", QStringLiteral("Okruh")))
      .Row("", Check("p_partner", QStringLiteral("Partner")), "", Check("p_parznak", QStringLiteral("Párovací znak")))
      .Row("", Check("p_pracovnik", QStringLiteral("Pracovník")), "", Check("p_stroj", QStringLiteral("Stroj")))
      .Row("", Check("p_skpmat", QStringLiteral("Skupina materiálu")), "",
           Check("p_doklad", QStringLiteral("Zostatky podľa dokladov")))
      // The euro rounding exists in the record but is not shown.
      .Row("Zaokrúhlenie eura:", Combo("zaokr_euro", SYS_ComboBoxStyle->DC_Zaokr_euro()).Skryty().Do(DBZaokrEuro));
  DBRefer->setObjectName(QStringLiteral("DBRefer"));
  QFont bold = DBRefer->font();
  bold.setBold(true);
  DBRefer->setFont(bold);
  connect(DBRefer, &TSYS_DBEdit::Exit, this, &TCIS_RozvrhForm::DBReferExit);
  FormCreate();
}

// Each step up replaces one more character by a dot: "501100" has none and gives "501...", then
// come "50...." and "5.....". With five dots the account is a class and the result is empty, which
// FKontrola takes as having no parent to look for.
QString TCIS_RozvrhForm::Nadradeny(const QString& sUcet) {
  const int p = int(sUcet.indexOf(QLatin1Char('.')));
  if (p < 0)
    return sUcet.left(3) + QStringLiteral("...");
  const int n = int(sUcet.size()) - p;
  return n >= 5 ? QString() : sUcet.left(p - 1) + QString(n + 1, QLatin1Char('.'));
}

bool TCIS_RozvrhForm::JeSynteticky(const QString& sUcet) {
  // The third character separates a synthetic account from the levels above: "501..." passes,
  // while "50...." also has dots in places 4 to 6 but fails on its third character. The length is
  // tested first so that at(2) stays within the text.
  return sUcet.size() >= 6 && sUcet.at(2) != QLatin1Char('.') && sUcet.mid(3, 3) == QLatin1String("...");
}

bool TCIS_RozvrhForm::FAfterReset() {
  if (!TSYS_SubjektForm::FAfterReset())
    return false;
  for (const QString& s : aDimenzie + QStringList{QStringLiteral("ochrana"), QStringLiteral("aktivum"),
                                                  QStringLiteral("danovy"), QStringLiteral("p_doklad")})
    Hlavicka.FieldByName(s).SetAsString(QStringLiteral("N"));
  // A year that is not a number becomes 0 here and is refused later by FKontrola, which wants at
  // least 1.
  Hlavicka.FieldByName(QStringLiteral("platnost_od")).SetAsInteger(SYS_Global->sRok.toInt());
  Hlavicka.FieldByName(QStringLiteral("zaokr_euro")).SetAsString(QStringLiteral("M"));
  Hlavicka.FieldByName(QStringLiteral("saldokonto")).SetAsString(QString());
  return true;
}

bool TCIS_RozvrhForm::FCanEdit(bool bPolozka) {
  if (!TSYS_SubjektForm::FCanEdit(bPolozka))
    return false;
  const QString sUcet = Hodnota("refer").trimmed();
  // Protection blocks every account but a synthetic one. With the flag "A", "501..." may still be
  // opened for changes, while "501100" and "50...." are refused with the message set below.
  if (JeSynteticky(sUcet) || Hodnota("ochrana").trimmed() != QLatin1String("A"))
    return true;
  sCanEditMessage = QStringLiteral("Účet \"") + sUcet + QStringLiteral("\" nie je možné opravovať !");
  return false;
}

// Reads the stored values, because Hlavicka may already hold a number changed by the user. The
// positions matter to FKontrola: 0 is the protection flag, 1 the number.
QStringList TCIS_RozvrhForm::UlozenyUcet() const {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT r.ochrana, s.refer FROM ksz.uctovny_rozvrh r "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu WHERE r.cislo_subjektu = :cs"),
      {{QStringLiteral("cs"), nCislo_subjektu}});
  if (r.RowCount() == 0)
    return {};
  return {r.AsString(0, 0).trimmed(), r.AsString(0, 1).trimmed()};
}

bool TCIS_RozvrhForm::UcetExistuje(const QString& sUcet) const {
  return SYS_ConnectionForm->SQLConnect
             .Exec(QStringLiteral("SELECT 1 FROM ksz.uctovny_rozvrh r JOIN ksz.subjekty s "
                                  "ON s.cislo_subjektu = r.cislo_subjektu WHERE s.refer = :refer"),
                   {{QStringLiteral("refer"), sUcet}})
             .RowCount() > 0;
}

bool TCIS_RozvrhForm::FKontrola() {
  if (!TSYS_SubjektForm::FKontrola())
    return false;
  // The number is checked as the register will store it.
  const QString sUcet = WithoutApostrophes(Hodnota("refer").trimmed());
  // The cleaned number is written back to the record, so the text that passes the checks below is
  // the one that gets saved.
  Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(sUcet);
  if (sUcet.isEmpty())
    return Odmietni(QStringLiteral("Číslo účtu je povinný údaj !"), DBRefer);
  if (Hodnota("nazov").trimmed().isEmpty())
    return Odmietni(QStringLiteral("Názov účtu je povinný údaj !"), DBNazov);
  if (sUcet.size() < 6)
    return Odmietni(QStringLiteral("Číslo účtu musí mať dľžku 6 znakov!"), DBRefer);
  // The refusal points at the number because the year's own editor is read-only; the year comes
  // from FAfterReset or from the synthetic account.
  if (Hlavicka.FieldByName(QStringLiteral("platnost_od")).AsInteger() < 1)
    return Odmietni(QStringLiteral("Platnosť od je povinný údaj !"), DBRefer);
  const int p = int(sUcet.indexOf(QLatin1Char('.')));
  if (p >= 0) {
    const int n = int(sUcet.size()) - p;
    // From the first dot on only dots may follow, and at least three of them: "501..." passes,
    // "50.100" fails as digits follow a dot, and "5011.." fails with two dots. Six dots alone name
    // no account.
    if (sUcet.mid(p) != QString(n, QLatin1Char('.')) || sUcet == QLatin1String("......") || n < 3)
      return Odmietni(QStringLiteral("Neplatné číslo účtu !"), DBRefer);
  }
  try {
    const QStringList aUlozeny = UlozenyUcet();
    // FCanEdit lets a protected synthetic account through, so this is where its number is held:
    // the name of "501..." may change, the number may not. A new record has nothing stored, hence
    // the test for empty before the entries are read.
    if (!aUlozeny.isEmpty() && aUlozeny[0] == QLatin1String("A") && aUlozeny[1] != sUcet)
      return Odmietni(QStringLiteral("Na zázname \"") + aUlozeny[1] +
                          QStringLiteral("\" nie je povolené zmeniť číslo účtu !"),
                      DBRefer);
    // A branch has to be entered from the top down: "501100" needs "501...", which needs "50....",
    // which needs "5.....".
    const QString sNadradeny = Nadradeny(sUcet);
    if (!sNadradeny.isEmpty() && !UcetExistuje(sNadradeny))
      return Odmietni(QStringLiteral("Nadradený syntetický účet \"") + sNadradeny + QStringLiteral("\" neexistuje !"),
                      DBRefer);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  return true;
}

bool TCIS_RozvrhForm::FAfterUpdate() {
  if (!TSYS_SubjektForm::FAfterUpdate())
    return false;
  const QString sUcet = Hodnota("refer").trimmed();
  // An account without a dot has nothing under it, and PrenesPriznaky relies on there being a dot
  // to cut the prefix at.
  if (!sUcet.contains(QLatin1Char('.')))
    return true;
  try {
    PrenesPriznaky(sUcet);
  } catch (const EAbort&) {
    return false; // the refused account's save said why
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  SYS_Error->SetInfo(QStringLiteral("Dodatková analytika účtov \"") + sUcet + QStringLiteral("\" bola zmenená !"));
  return true;
}

// The accounts under the saved one are locked for the rest of the save, so that two
// users saving accounts of one branch follow each other. The prefix is compared as
// text, never as a LIKE pattern: a wildcard typed in a number matches only itself.
void TCIS_RozvrhForm::PrenesPriznaky(const QString& sUcet) {
  // The prefix is the part before the dots. For "50...." it is "50", which reaches "501..." as
  // well as "501100", so the push covers all the levels below and not just the next one.
  const QString sPrefix = sUcet.left(sUcet.indexOf(QLatin1Char('.')));
  // The account being saved matches its own prefix and is left out by its key. The fixed order
  // makes two overlapping saves lock their common rows in the same sequence, which keeps them from
  // waiting for each other in a circle.
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT r.cislo_subjektu FROM ksz.uctovny_rozvrh r "
                     "LEFT OUTER JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu "
                     "WHERE left(s.refer, length(:prefix)) = :prefix AND r.cislo_subjektu <> :cs "
                     "ORDER BY r.cislo_subjektu FOR UPDATE OF r"),
      {{QStringLiteral("prefix"), sPrefix}, {QStringLiteral("cs"), nCislo_subjektu}});
  if (r.RowCount() == 0)
    return;
  // One form of the account class serves all the rows, loaded anew for each. It is created only
  // after the query has found something to change.
  std::unique_ptr<TSYS_SubjektForm> pForm;
  if (!CreateTriedaForm(16, pForm))
    throw EKolmar(QStringLiteral("Chyba pri vytvorení triedy 16 !"));
  for (int i = 0; i < r.RowCount(); ++i) {
    // Each account is loaded and saved through the form rather than by one UPDATE statement. The
    // first refusal ends the loop with EAbort, which FAfterUpdate turns into false without
    // replacing the message already recorded.
    if (!pForm->FRetrieve(int(r.AsInteger(i, 0))))
      throw EAbort();
    // The fields are set in edit state. The validity years are not in aPrenasane, so each account
    // keeps its own, although a newly typed number does take them over in DBReferExit.
    pForm->Hlavicka.Edit();
    for (const QString& s : aPrenasane)
      pForm->Hlavicka.FieldByName(s).SetValue(Hlavicka.FieldByName(s).Value());
    if (!pForm->FUpdate(true))
      throw EAbort();
  }
}

bool TCIS_RozvrhForm::FRezim(const QString& sRezim) {
  if (!TSYS_SubjektForm::FRezim(sRezim))
    return false;
  // Rounding to the euro is locked when the main currency is already the euro; the setting is read
  // again on each call.
  DBZaokrEuro->Link().SetReadOnly(SYS_Global->GetGlobalVar(SYS_Global->sgHlavnaMena).trimmed() == QLatin1String("EUR"));
  return true;
}

void TCIS_RozvrhForm::DBReferExit() {
  // Leaving the field while merely viewing a record must change nothing, so only the insert and
  // edit states go on.
  if (!Hlavicka.Active() ||
      (Hlavicka.State() != TDataSetState::Insert && Hlavicka.State() != TDataSetState::Edit))
    return;
  // The first three characters lead to the synthetic account: "501100" gives "501...". A group
  // keeps its number, as "50." and three dots make "50....".
  const QString sSynteticky = Hodnota("refer").trimmed().left(3) + QStringLiteral("...");
  try {
    TSYS_DataSet q(&SYS_ConnectionForm->SQLConnect);
    // The query is built from the form's own description, so it returns the columns that the loop
    // over aZoSyntetickeho asks for.
    q.SQL = ZaznamHlavicky.Citanie(QStringLiteral("subjekty.refer = :refer"));
    q.SetParam(QStringLiteral("refer"), sSynteticky);
    q.Open();
    // With no such account the typed values stay as they are; the missing parent is reported by
    // FKontrola on saving.
    if (q.IsEmpty())
      return;
    Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(q.FieldByName(QStringLiteral("nazov")).AsString());
    for (const QString& s : aZoSyntetickeho)
      Hlavicka.FieldByName(s).SetValue(q.FieldByName(s).Value());
  } catch (...) {
    // The error is recorded and not passed on, because this method runs as a slot and Qt does not
    // support exceptions leaving one.
    SYS_Error->SetFail(QStringLiteral("Chyba pri načítaní syntetického účtu, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
  }
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_RozvrhForm);
