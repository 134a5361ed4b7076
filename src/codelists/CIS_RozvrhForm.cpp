#include "codelists/CIS_RozvrhForm.h"

#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGridLayout>
#include <QLabel>

using namespace SYS_Layout;

namespace {

const QString sSelect = QStringLiteral(
    "SELECT r.cislo_subjektu, s.refer, s.nazov, r.aktivum, r.danovy, r.ochrana, r.platnost_od, r.platnost_do, "
    "r.p_utvar, r.p_okruh, r.p_partner, r.p_parznak, r.p_pracovnik, r.p_stroj, r.p_skpmat, r.p_doklad, "
    "r.vymazat, r.zaokr_euro, r.saldokonto FROM ksz.uctovny_rozvrh r "
    "LEFT OUTER JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu");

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

TSYS_ComboColumn SaldokontoVolby() {
  TSYS_ComboColumn c = SYS_ComboBoxStyle->DC_Saldokonto();
  c.aItems.prepend({QString(), QString()});
  return c;
}

} // namespace

TCIS_RozvrhForm::TCIS_RozvrhForm() {
  setObjectName(QStringLiteral("CIS_RozvrhForm"));
  setWindowTitle(QStringLiteral("Účtovný rozvrh"));
  Hlavicka.SQL = QStringList{sSelect, QStringLiteral(" WHERE r.cislo_subjektu = :cislo_subjektu")};
  Hlavicka.InsertSQL = QStringList{QStringLiteral(
      "INSERT INTO ksz.uctovny_rozvrh (cislo_subjektu, aktivum, danovy, ochrana, platnost_od, platnost_do, p_utvar, "
      "p_okruh, p_partner, p_parznak, p_pracovnik, p_stroj, p_skpmat, p_doklad, vymazat, zaokr_euro, saldokonto) "
      "VALUES (:cislo_subjektu, :aktivum, :danovy, :ochrana, :platnost_od, :platnost_do, :p_utvar, :p_okruh, "
      ":p_partner, :p_parznak, :p_pracovnik, :p_stroj, :p_skpmat, :p_doklad, :vymazat, :zaokr_euro, :saldokonto)")};
  Hlavicka.ModifySQL = QStringList{QStringLiteral(
      "UPDATE ksz.uctovny_rozvrh SET aktivum = :aktivum, danovy = :danovy, ochrana = :ochrana, "
      "platnost_od = :platnost_od, platnost_do = :platnost_do, p_utvar = :p_utvar, p_okruh = :p_okruh, "
      "p_partner = :p_partner, p_parznak = :p_parznak, p_pracovnik = :p_pracovnik, p_stroj = :p_stroj, "
      "p_skpmat = :p_skpmat, p_doklad = :p_doklad, vymazat = :vymazat, zaokr_euro = :zaokr_euro, "
      "saldokonto = :saldokonto WHERE cislo_subjektu = :OLD_cislo_subjektu")};

  static const TSYS_ComboColumn saldokonto = SaldokontoVolby();
  TSYS_FormLayout layout(tsMain, Hlavicka);
  layout.Row("Číslo účtu:", Edit("refer").Dlzka(30))
      .Row("Názov účtu:", Edit("nazov").Dlzka(50))
      .Row("Platnosť od:", Edit("platnost_od").ReadOnly(), "do:", Edit("platnost_do").ReadOnly())
      .Row("", Check("aktivum", QStringLiteral("Aktívum")), "", Check("danovy", QStringLiteral("Daňový")))
      .Row("Saldokonto:", Combo("saldokonto", saldokonto))
      .Row("Povinná analytika:", Check("p_utvar", QStringLiteral("Útvar")), "",
           Check("p_okruh", QStringLiteral("Okruh")))
      .Row("", Check("p_partner", QStringLiteral("Partner")), "", Check("p_parznak", QStringLiteral("Párovací znak")))
      .Row("", Check("p_pracovnik", QStringLiteral("Pracovník")), "", Check("p_stroj", QStringLiteral("Stroj")))
      .Row("", Check("p_skpmat", QStringLiteral("Skupina materiálu")), "",
           Check("p_doklad", QStringLiteral("Zostatky podľa dokladov")))
      .Row("Zaokrúhlenie eura:", Combo("zaokr_euro", SYS_ComboBoxStyle->DC_Zaokr_euro()));
  DBRefer = static_cast<TSYS_DBEdit*>(layout.Editors()[0]);
  DBNazov = static_cast<TSYS_DBEdit*>(layout.Editors()[1]);
  DBRefer->setObjectName(QStringLiteral("DBRefer"));
  DBZaokrEuro = static_cast<TSYS_DBComboBox*>(layout.Editors().last());
  // The euro rounding exists in the record but is not shown.
  DBZaokrEuro->hide();
  QGridLayout* pGrid = layout.Layout();
  for (int i = 0; i < pGrid->count(); ++i)
    if (auto* pLabel = qobject_cast<QLabel*>(pGrid->itemAt(i)->widget()); pLabel && pLabel->buddy() == DBZaokrEuro)
      pLabel->hide();
  QFont bold = DBRefer->font();
  bold.setBold(true);
  DBRefer->setFont(bold);
  connect(DBRefer, &TSYS_DBEdit::Exit, this, &TCIS_RozvrhForm::DBReferExit);
  FormCreate();
}

QString TCIS_RozvrhForm::Hodnota(const char* sField) const {
  return Hlavicka.FieldByName(QString::fromLatin1(sField)).AsString().trimmed();
}

QString TCIS_RozvrhForm::Nadradeny(const QString& sUcet) {
  const int p = int(sUcet.indexOf(QLatin1Char('.')));
  if (p < 0)
    return sUcet.left(3) + QStringLiteral("...");
  const int n = int(sUcet.size()) - p;
  return n >= 5 ? QString() : sUcet.left(p - 1) + QString(n + 1, QLatin1Char('.'));
}

bool TCIS_RozvrhForm::JeSynteticky(const QString& sUcet) {
  return sUcet.size() >= 6 && sUcet.at(2) != QLatin1Char('.') && sUcet.mid(3, 3) == QLatin1String("...");
}

bool TCIS_RozvrhForm::FAfterReset() {
  if (!TSYS_SubjektForm::FAfterReset())
    return false;
  for (const QString& s : aDimenzie + QStringList{QStringLiteral("ochrana"), QStringLiteral("aktivum"),
                                                  QStringLiteral("danovy"), QStringLiteral("p_doklad")})
    Hlavicka.FieldByName(s).SetAsString(QStringLiteral("N"));
  Hlavicka.FieldByName(QStringLiteral("platnost_od")).SetAsInteger(SYS_Global->sRok.toInt());
  Hlavicka.FieldByName(QStringLiteral("zaokr_euro")).SetAsString(QStringLiteral("M"));
  Hlavicka.FieldByName(QStringLiteral("saldokonto")).SetAsString(QString());
  return true;
}

bool TCIS_RozvrhForm::FCanEdit(bool bPolozka) {
  if (!TSYS_SubjektForm::FCanEdit(bPolozka))
    return false;
  const QString sUcet = Hodnota("refer");
  if (JeSynteticky(sUcet) || Hodnota("ochrana") != QLatin1String("A"))
    return true;
  sCanEditMessage = QStringLiteral("Účet \"") + sUcet + QStringLiteral("\" nie je možné opravovať !");
  return false;
}

bool TCIS_RozvrhForm::Zamietni(const QString& sText, QWidget* pField) {
  SYS_Error->SetFail(sText);
  VSetFocus(pField);
  return false;
}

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
  const QString sUcet = WithoutApostrophes(Hodnota("refer"));
  Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(sUcet);
  if (sUcet.isEmpty())
    return Zamietni(QStringLiteral("Číslo účtu je povinný údaj !"), DBRefer);
  if (Hodnota("nazov").isEmpty())
    return Zamietni(QStringLiteral("Názov účtu je povinný údaj !"), DBNazov);
  if (sUcet.size() < 6)
    return Zamietni(QStringLiteral("Číslo účtu musí mať dľžku 6 znakov!"), DBRefer);
  if (Hlavicka.FieldByName(QStringLiteral("platnost_od")).AsInteger() < 1)
    return Zamietni(QStringLiteral("Platnosť od je povinný údaj !"), DBRefer);
  const int p = int(sUcet.indexOf(QLatin1Char('.')));
  if (p >= 0) {
    const int n = int(sUcet.size()) - p;
    if (sUcet.mid(p) != QString(n, QLatin1Char('.')) || sUcet == QLatin1String("......") || n < 3)
      return Zamietni(QStringLiteral("Neplatné číslo účtu !"), DBRefer);
  }
  try {
    const QStringList aUlozeny = UlozenyUcet();
    if (!aUlozeny.isEmpty() && aUlozeny[0] == QLatin1String("A") && aUlozeny[1] != sUcet)
      return Zamietni(QStringLiteral("Na zázname \"") + aUlozeny[1] +
                          QStringLiteral("\" nie je povolené zmeniť číslo účtu !"),
                      DBRefer);
    const QString sNadradeny = Nadradeny(sUcet);
    if (!sNadradeny.isEmpty() && !UcetExistuje(sNadradeny))
      return Zamietni(QStringLiteral("Nadradený syntetický účet \"") + sNadradeny + QStringLiteral("\" neexistuje !"),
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
  const QString sUcet = Hodnota("refer");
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
  const QString sPrefix = sUcet.left(sUcet.indexOf(QLatin1Char('.')));
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT r.cislo_subjektu FROM ksz.uctovny_rozvrh r "
                     "LEFT OUTER JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu "
                     "WHERE left(s.refer, length(:prefix)) = :prefix AND r.cislo_subjektu <> :cs "
                     "ORDER BY r.cislo_subjektu FOR UPDATE OF r"),
      {{QStringLiteral("prefix"), sPrefix}, {QStringLiteral("cs"), nCislo_subjektu}});
  if (r.RowCount() == 0)
    return;
  std::unique_ptr<TSYS_SubjektForm> pForm;
  if (!CreateTriedaForm(16, pForm))
    throw EKolmar(QStringLiteral("Chyba pri vytvorení triedy 16 !"));
  for (int i = 0; i < r.RowCount(); ++i) {
    if (!pForm->FRetrieve(int(r.AsInteger(i, 0))))
      throw EAbort();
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
  DBZaokrEuro->Link().SetReadOnly(SYS_Global->GetGlobalVar(SYS_Global->sgHlavnaMena).trimmed() == QLatin1String("EUR"));
  return true;
}

void TCIS_RozvrhForm::VFocus() { VSetFocus(DBRefer); }

void TCIS_RozvrhForm::DBReferExit() {
  if (!Hlavicka.Active() ||
      (Hlavicka.State() != TDataSetState::Insert && Hlavicka.State() != TDataSetState::Edit))
    return;
  const QString sSynteticky = Hodnota("refer").left(3) + QStringLiteral("...");
  try {
    TSYS_DataSet q(&SYS_ConnectionForm->SQLConnect);
    q.SQL = QStringList{sSelect, QStringLiteral(" WHERE s.refer = :refer")};
    q.SetParam(QStringLiteral("refer"), sSynteticky);
    q.Open();
    if (q.IsEmpty())
      return;
    Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(q.FieldByName(QStringLiteral("nazov")).AsString());
    for (const QString& s : aZoSyntetickeho)
      Hlavicka.FieldByName(s).SetValue(q.FieldByName(s).Value());
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri načítaní syntetického účtu, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
  }
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_RozvrhForm);
