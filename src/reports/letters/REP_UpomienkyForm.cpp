#include "reports/letters/REP_UpomienkyForm.h"

#include "accounting/rules/UCT_Predvolby.h"
#include "reports/letters/REP_OtvorenaSuma.h"
#include "reports/letters/REP_UpomienkyCisForm.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_TextRoutines.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

using TDen = TREP_OtvorenaSuma::TDen;

// The issued invoices of h due for a reminder on :datum: overdue, owing something
// in their currency, not reminded on that day or later.
QString Upomenutelne() {
  return QStringLiteral(" WHERE h.typ = 'F' AND h.d_splatnosti < CAST(:datum AS date) "
                        "AND (h.d_upomienky IS NULL OR h.d_upomienky < CAST(:datum AS date)) AND ") +
         TREP_OtvorenaSuma::SumaCM(QStringLiteral("h")) + QStringLiteral(" <> 0");
}

QString UhradyUpomienky() {
  return TREP_OtvorenaSuma::Uhrady(QStringLiteral("h"), QStringLiteral("CAST(:datum AS date)"), TDen::Neuhradeny);
}

} // namespace

TREP_UpomienkyForm::TREP_UpomienkyForm() : TREP_PartnerListForm(QStringLiteral("upomienky"), 50) {
  setObjectName(QStringLiteral("REP_UpomienkyForm"));
  setWindowTitle(QStringLiteral("Upomienky"));
  tblParam.AddField(QStringLiteral("UCET_BANKY"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("UCET_BANKY_REFER"), TFieldType::String, 30);
  tblParam.AddField(QStringLiteral("UCET_BANKY_NAZOV"), TFieldType::String, 50);
  PridajPartnera();
  tblParam.AddField(QStringLiteral("DATUM_VYSTAVENIA"), TFieldType::Date);
  tblParam.AddField(QStringLiteral("DOHODNUTY_UROK"), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00 %");
  tblParam.AddField(QStringLiteral("UHRADIT_DO"), TFieldType::Date);
  tblParam.AddField(QStringLiteral("OPRAVNENY_UROK"), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00 %");
  PridajSpolocne();
  PridajBanku(40);
  PridajAdresu();
  tblParam.AddField(QStringLiteral("EMAIL"), TFieldType::String, 100);

  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pHlavicka = new QWidget(PanelClient);
  TSYS_FormLayout layout(pHlavicka, tblParam);
  layout.Row("Dátum vystavenia:", Date(QStringLiteral("DATUM_VYSTAVENIA")), "Uhradiť najneskôr do:",
           Date(QStringLiteral("UHRADIT_DO")))
      .Row("Dohodnutý úrok:", Edit(QStringLiteral("DOHODNUTY_UROK")), "denne", "Oprávnený úrok:",
           Edit(QStringLiteral("OPRAVNENY_UROK")))
      .Row("Účet:", Lookup(QStringLiteral("UCET_BANKY_REFER")), Lookup(QStringLiteral("UCET_BANKY_NAZOV")))
      .Row("Email:", Edit(QStringLiteral("EMAIL")));
  SpolocneRiadky(layout);
  pKlient->addWidget(pHlavicka);
  chkZaznamenat = new QCheckBox(QStringLiteral("&Zaznamenať dátum upomienky na vybraté pohľadávky"), PanelClient);
  chkZaznamenat->setObjectName(QStringLiteral("chkZaznamenat"));
  chkZaznamenat->setChecked(true);
  pKlient->addWidget(chkZaznamenat);
  PridajRiadky(PanelClient, {btnPartner, lblPartnerRefer, lblPartnerNazov});
  StlpceRiadkov();
  GridRiadky->AddColumn(QStringLiteral("D_upom"), QStringLiteral("Posl. up."), 80);
}

void TREP_UpomienkyForm::Predvolby(bool bNovy) {
  const QDate dDnes = SYS_Global->GetCurDate();
  Pole("EMAIL").SetAsString(SYS_Global->GetUdajFirmy(QStringLiteral("EMAIL")));
  Pole("DATUM_VYSTAVENIA").SetAsDate(dDnes);
  Pole("UHRADIT_DO").SetAsDate(dDnes.addDays(10));
  Pole("OPRAVNENY_UROK").SetAsCurrency(Currency::FromRaw(500));
  lblPartnerRefer->clear();
  lblPartnerNazov->clear();
  btnPartner->setEnabled(true);
  chkZaznamenat->setChecked(true);
  if (!bNovy)
    return;
  const int nUcet = GetPredvolenyUcet(SYS_Global->GetHlavnaMenaID());
  if (nUcet <= 0)
    return;
  Pole("UCET_BANKY").SetAsInteger(nUcet);
  Pole("UCET_BANKY_REFER").SetAsString(GetReferSubjektu(nUcet));
  Pole("UCET_BANKY_NAZOV").SetAsString(GetNazovSubjektu(nUcet));
  AfterCiselnik(QStringLiteral("ucet_banky"), nUcet);
}

int TREP_UpomienkyForm::VztahListu(const QString& sField) {
  return sField == QLatin1String("ucet_banky") ? nVztahUcetBanky : -1;
}

void TREP_UpomienkyForm::AfterCiselnik(const QString& sField, int nCS) {
  TREP_PartnerListForm::AfterCiselnik(sField, nCS);
  if (sField.compare(QLatin1String("ucet_banky"), Qt::CaseInsensitive) != 0)
    return;
  // A failed read leaves the bank's fields as they were.
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT u.kod_banky, b.refer, b.nazov, u.iban FROM ksz.bankove_ucty u "
                       "LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = u.kod_banky WHERE u.cislo_subjektu = :u"),
        {{QStringLiteral("u"), nCS}});
    if (r.RowCount() == 0)
      return;
    Pole("KOD_BANKY").SetValue(r.Value(0, 0));
    Pole("KOD_BANKY_REFER").SetAsString(r.AsString(0, 1));
    Pole("KOD_BANKY_NAZOV").SetAsString(r.AsString(0, 2));
    Pole("CISLO_UCTU").SetAsString(r.AsString(0, 3));
  } catch (...) {
  }
}

QDate TREP_UpomienkyForm::Datum() const { return tblParam.FieldByName("DATUM_VYSTAVENIA").AsDate(); }

void TREP_UpomienkyForm::PoVybere(int nPartner) {
  Pole("DOHODNUTY_UROK").SetAsCurrency(GetTriedaVarN(11, nPartner, QStringLiteral("penurok")));
}

std::unique_ptr<TSYS_RiadkyForm> TREP_UpomienkyForm::VytvorEditor() {
  return std::make_unique<TREP_UpomienkyCisForm>(tblRiadky, this);
}

QString TREP_UpomienkyForm::Ponuka() const {
  return QStringLiteral("SELECT sum(") + TREP_OtvorenaSuma::SumaCM(QStringLiteral("h")) +
         QStringLiteral(") AS dlzsuma, p.refer AS partner_refer, p.nazov AS partner_nazov, h.partner "
                        "FROM ksz.pohladavky_hlavicka h JOIN ksz.subjekty p ON p.cislo_subjektu = h.partner") +
         UhradyUpomienky() + Upomenutelne() +
         QStringLiteral(" GROUP BY h.partner, p.refer, p.nazov ORDER BY p.nazov, p.refer");
}

QString TREP_UpomienkyForm::Riadky() const {
  return QStringLiteral("SELECT h.parznak AS varsym, s.nazov AS text, h.d_splatnosti AS d_splat, ") +
         TREP_OtvorenaSuma::Suma(QStringLiteral("h")) +
         QStringLiteral(" AS dlzsuma, h.d_upomienky AS d_upom, s.refer AS doklad, h.cislo_subjektu AS id, ") +
         TREP_OtvorenaSuma::SumaCM(QStringLiteral("h")) +
         QStringLiteral(" AS dlzsumacm, m.refer AS mena FROM ksz.pohladavky_hlavicka h "
                        "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                        "LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = h.mena") +
         UhradyUpomienky() + Upomenutelne() +
         QStringLiteral(" AND h.partner = :partner ORDER BY m.refer, h.parznak, h.d_splatnosti, h.cislo_subjektu");
}

void TREP_UpomienkyForm::PoTlaci() {
  if (chkZaznamenat->isChecked())
    AktualizujPohladavky();
}

// One statement for every printed invoice, which stamps their register rows as a
// save would, so that a form open on one of them sees the change.
bool TREP_UpomienkyForm::AktualizujPohladavky() {
  QList<int> aFaktury;
  for (int i = 0; i < tblRiadky.RecordCount(); ++i)
    aFaktury << tblRiadky.RowValue(i, tblRiadky.FieldByName("ID").Index()).toInt();
  if (aFaktury.isEmpty())
    return true;
  return SYS_ConnectionForm->RunInTransaction(
      [](const QString& sPricina) { return QStringLiteral("Chyba pri aktualizácií pohľadávok, chybové hlásenie: ") + sPricina; },
      [&aFaktury] {
        SYS_ConnectionForm->SQLConnect.Exec(
            QStringLiteral("WITH h AS (UPDATE ksz.pohladavky_hlavicka SET d_upomienky = :datum "
                           "WHERE cislo_subjektu IN %1 RETURNING cislo_subjektu) "
                           "UPDATE ksz.subjekty s SET datum_zmeny = :datum_zmeny, zmenil = :zmenil FROM h "
                           "WHERE s.cislo_subjektu = h.cislo_subjektu")
                .arg(IntArrayToSQLList(aFaktury)),
            {{QStringLiteral("datum"), SYS_Global->GetCurDate()},
             {QStringLiteral("datum_zmeny"), QDateTime::currentDateTime()},
             {QStringLiteral("zmenil"), SYS_ConnectionForm->FGetUzivatel()}});
      });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_UpomienkyForm);
