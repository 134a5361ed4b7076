/*
 * Prepares reminders to a partner about its overdue issued invoices and records the reminder on
 * them after printing. One statement, Upomenutelne, feeds both the offer of partners and the
 * lines, so a partner is offered exactly for the invoices that would be listed. The bank account
 * in the header brings the bank and account number with it, and the chosen partner brings the
 * agreed interest. After printing, PoTlaci stamps the invoices still among the lines, which keeps
 * them out of further reminders of that date.
 */
#include "reports/letters/REP_UpomienkyForm.h"

#include "accounting/rules/UCT_Predvolby.h"
#include "invoices/UCT_OtvorenePolozky.h"
#include "reports/letters/REP_UpomienkyCisForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

using TPolozky = TUCT_OtvorenePolozky;

// The columns sStlpce of the issued invoices x due for a reminder on :datum: overdue,
// owing something in their currency as that day's payments were not yet known, not
// reminded on that day or later.
QString Upomenutelne(const QString& sStlpce) {
  TPolozky::TVyber v;
  // Both dates are the same expression, so binding :datum once sets them together with the
  // conditions below.
  v.sDatum = v.sUzavierka = QStringLiteral("CAST(:datum AS date)");
  v.nDen = TPolozky::TDen::Neuhradeny;
  v.bDoDatumu = false;
  v.bLenFaktury = true;
  // Asked for in addition because the condition below and the line's D_upom read x.d_upomienky.
  v.aStlpce = {QStringLiteral("d_upomienky")};
  // For 15 May an invoice due on 14 May is taken and one due on 15 May is not; one reminded on 15
  // May is left out, one reminded on 14 May comes again. The statement must end in its WHERE
  // conditions, since Riadky appends another AND and the order to it.
  return QStringLiteral("SELECT ") + sStlpce + QStringLiteral(" FROM (") + TPolozky(TPolozky::Pohladavky).Sql(v) +
         QStringLiteral(") x WHERE x.d_splatnosti < CAST(:datum AS date) "
                        "AND (x.d_upomienky IS NULL OR x.d_upomienky < CAST(:datum AS date)) AND x.neuhr_suma_cm <> 0");
}

} // namespace

TREP_UpomienkyForm::TREP_UpomienkyForm() : TREP_PartnerListForm(QStringLiteral("upomienky"), 50) {
  setObjectName(QStringLiteral("REP_UpomienkyForm"));
  setWindowTitle(QStringLiteral("Upomienky"));
  // The fields come before the layout, whose editors refer to them by name.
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

  RozlozSPartnerom(
      [](TSYS_FormLayout& layout) {
        layout.Row("Dátum vystavenia:", Date(QStringLiteral("DATUM_VYSTAVENIA")), "Uhradiť najneskôr do:",
                   Date(QStringLiteral("UHRADIT_DO")))
            .Row("Dohodnutý úrok:", Edit(QStringLiteral("DOHODNUTY_UROK")), "denne", "Oprávnený úrok:",
                 Edit(QStringLiteral("OPRAVNENY_UROK")))
            .Row("Účet:", Lookup(QStringLiteral("UCET_BANKY_REFER")), Lookup(QStringLiteral("UCET_BANKY_NAZOV")))
            .Row("Email:", Edit(QStringLiteral("EMAIL")));
      },
      [this](QVBoxLayout& klient) {
        // The box is created in this callback, and Predvolby and PoTlaci use it without a null
        // check, so it has to be laid out before either runs.
        chkZaznamenat = new QCheckBox(QStringLiteral("&Zaznamenať dátum upomienky na vybraté pohľadávky"), PanelClient);
        chkZaznamenat->setObjectName(QStringLiteral("chkZaznamenat"));
        chkZaznamenat->setChecked(true);
        klient.addWidget(chkZaznamenat);
      });
  GridRiadky->AddColumn(QStringLiteral("D_upom"), QStringLiteral("Posl. up."), 80);
}

// Resets the dates, the firm's e-mail, the partner's texts and the box, and enables the partner's
// button again after btnPartnerClick disabled it. The bank account is preset for a new letter
// only; otherwise the header keeps the one it has.
void TREP_UpomienkyForm::Predvolby(bool bNovy) {
  const QDate dDnes = SYS_Global->GetCurDate();
  Pole("EMAIL").SetAsString(SYS_Global->GetUdajFirmy(QStringLiteral("EMAIL")));
  Pole("DATUM_VYSTAVENIA").SetAsDate(dDnes);
  // Ten calendar days, so a letter of 25 March asks for payment by 4 April. Changing the date of
  // issue later does not move it here.
  Pole("UHRADIT_DO").SetAsDate(dDnes.addDays(10));
  Pole("OPRAVNENY_UROK").SetAsCurrency(Currency::FromRaw(500));
  lblPartnerRefer->clear();
  lblPartnerNazov->clear();
  btnPartner->setEnabled(true);
  chkZaznamenat->setChecked(true);
  if (!bNovy)
    return;
  const int nUcet = GetPredvolenyUcet(SYS_Global->GetHlavnaMenaID());
  // Without a preset account for the main currency the bank's fields are left for the user to
  // choose.
  if (nUcet <= 0)
    return;
  Pole("UCET_BANKY").SetAsInteger(nUcet);
  Pole("UCET_BANKY_REFER").SetAsString(GetReferSubjektu(nUcet));
  Pole("UCET_BANKY_NAZOV").SetAsString(GetNazovSubjektu(nUcet));
  // The account is set here in code and not picked in the lookup, so the step that fills the bank
  // and the account number is called directly.
  AfterCiselnik(QStringLiteral("ucet_banky"), nUcet);
}

// The name is compared exactly, in lower case, unlike in AfterCiselnik, which ignores case.
int TREP_UpomienkyForm::VztahListu(const QString& sField) {
  return sField == QLatin1String("ucet_banky") ? nVztahUcetBanky : -1;
}

void TREP_UpomienkyForm::AfterCiselnik(const QString& sField, int nCS) {
  TREP_PartnerListForm::AfterCiselnik(sField, nCS);
  if (sField.compare(QLatin1String("ucet_banky"), Qt::CaseInsensitive) != 0)
    return;
  // A failed read leaves the bank's fields as they were.
  try {
    // The left join keeps an account whose bank is not found: the account number is still filled
    // in, while the bank's refer and name come back without a value.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT u.kod_banky, b.refer, b.nazov, u.iban FROM ksz.bankove_ucty u "
                       "LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = u.kod_banky WHERE u.cislo_subjektu = :u"),
        {{QStringLiteral("u"), nCS}});
    // An unknown account changes nothing, so the bank's fields keep their previous content.
    if (r.RowCount() == 0)
      return;
    Pole("KOD_BANKY").SetValue(r.Value(0, 0));
    Pole("KOD_BANKY_REFER").SetAsString(r.AsString(0, 1));
    Pole("KOD_BANKY_NAZOV").SetAsString(r.AsString(0, 2));
    Pole("CISLO_UCTU").SetAsString(r.AsString(0, 3));
  } catch (...) {
  }
}

// Read anew by the offer and by the lines, so both follow the date that the header holds at that
// moment.
QDate TREP_UpomienkyForm::Datum() const { return tblParam.FieldByName("DATUM_VYSTAVENIA").AsDate(); }

// Replaces an agreed interest entered before the partner was chosen with the partner's own value.
void TREP_UpomienkyForm::PoVybere(int nPartner) {
  Pole("DOHODNUTY_UROK").SetAsCurrency(GetTriedaVarN(11, nPartner, QStringLiteral("penurok")));
}

std::unique_ptr<TSYS_RiadkyForm> TREP_UpomienkyForm::VytvorEditor() {
  // The editor works on tblRiadky itself, not on a copy, so corrections and deletions there are
  // changes to the letter's lines.
  return std::make_unique<TREP_UpomienkyCisForm>(tblRiadky, this);
}

QString TREP_UpomienkyForm::Ponuka() const {
  // The offer adds up the amounts in the invoices' own currency, while the lines show both that
  // amount and the one in euro.
  return PonukaPartnerov(Upomenutelne(QStringLiteral("x.partner, x.neuhr_suma_cm AS suma")));
}

QString TREP_UpomienkyForm::Riadky() const {
  // The order uses the aliases of RiadokFaktury; the id comes last so that invoices equal in the
  // rest keep a fixed order.
  return Upomenutelne(RiadokFaktury(QString()) + QStringLiteral(", x.d_upomienky AS d_upom")) +
         QStringLiteral(" AND x.partner = :partner ORDER BY mena, varsym, d_splat, id");
}

void TREP_UpomienkyForm::PoTlaci() {
  // With the box cleared the invoices keep their last reminder date and are offered again for the
  // same date.
  if (chkZaznamenat->isChecked())
    AktualizujPohladavky();
}

// One statement for every printed invoice, which stamps their register rows as a
// save would, so that a form open on one of them sees the change.
bool TREP_UpomienkyForm::AktualizujPohladavky() {
  // The ids are collected from the lines as they are after printing, so an invoice deleted in the
  // row editor is not marked as reminded.
  QList<int> aFaktury;
  for (int i = 0; i < tblRiadky.RecordCount(); ++i)
    aFaktury << tblRiadky.RowValue(i, tblRiadky.FieldByName("ID").Index()).toInt();
  // No lines count as success; an empty IN list would not be valid SQL.
  if (aFaktury.isEmpty())
    return true;
  return SYS_ConnectionForm->RunInTransaction(
      [](const QString& sPricina) { return QStringLiteral("Chyba pri aktualizácií pohľadávok, chybové hlásenie: ") + sPricina; },
      [&aFaktury] {
        // The inner update returns the ids it really changed, and only their register rows are
        // stamped with time and user; as one statement, both updates succeed or fail together. The
        // reminder date written is the current date, not the letter's DATUM_VYSTAVENIA.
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
