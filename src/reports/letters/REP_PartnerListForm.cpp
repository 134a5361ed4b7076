/*
 * Carries the choice of a partner and the loading of its invoices for letters that derive from it.
 * A click runs the letter's offer in a picker, copies the chosen partner and its address into the
 * header, lets the letter add its own data through PoVybere and then loads the lines. The derived
 * constructor has to add the header fields through the Pridaj methods, as the click writes to them
 * by name. Errors on the way end in a message, not in an exception to the caller.
 */
#include "reports/letters/REP_PartnerListForm.h"

#include "reports/letters/REP_UpomienkyPartnerForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QLabel>
#include <QPushButton>

TREP_PartnerListForm::TREP_PartnerListForm(const QString& sSablona, int nDlzkaNazvu)
    : TREP_ListForm(sSablona), nDlzkaNazvu(nDlzkaNazvu) {
  // Nacitaj fills these fields by name from the letter's statement, so a column alias in Riadky
  // has to match one of them to reach the line.
  tblRiadky.AddField(QStringLiteral("Varsym"), TFieldType::String, 10);
  tblRiadky.AddField(QStringLiteral("Text"), TFieldType::String, 30);
  tblRiadky.AddField(QStringLiteral("D_splat"), TFieldType::Date).DisplayFormat = QStringLiteral("dd.mm.yyyy");
  tblRiadky.AddField(QStringLiteral("DlzSuma"), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00");
  tblRiadky.AddField(QStringLiteral("D_upom"), TFieldType::Date).DisplayFormat = QStringLiteral("dd.mm.yyyy");
  tblRiadky.AddField(QStringLiteral("Doklad"), TFieldType::String, 20);
  tblRiadky.AddField(QStringLiteral("ID"), TFieldType::Integer);
  tblRiadky.AddField(QStringLiteral("DlzSumaCM"), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00");
  tblRiadky.AddField(QStringLiteral("Mena"), TFieldType::String, 3);
  btnPartner = new QPushButton(QStringLiteral("Obchodný partner"), PanelClient);
  btnPartner->setObjectName(QStringLiteral("btnPartner"));
  lblPartnerRefer = new QLabel(PanelClient);
  lblPartnerRefer->setObjectName(QStringLiteral("lblPartnerRefer"));
  lblPartnerNazov = new QLabel(PanelClient);
  lblPartnerNazov->setObjectName(QStringLiteral("lblPartnerNazov"));
  connect(btnPartner, &QPushButton::clicked, this, [this] { btnPartnerClick(); });
}

void TREP_PartnerListForm::PridajPartnera() {
  tblParam.AddField(QStringLiteral("PARTNER"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("PARTNER_REFER"), TFieldType::String, 30);
  tblParam.AddField(QStringLiteral("PARTNER_NAZOV"), TFieldType::String, nDlzkaNazvu);
}

void TREP_PartnerListForm::PridajAdresu() {
  for (const char* s : {"P_NAZOV2", "P_ADRESA", "P_OBEC"})
    tblParam.AddField(QLatin1String(s), TFieldType::String, 100);
  tblParam.AddField(QStringLiteral("P_PSC"), TFieldType::String, 5);
}

void TREP_PartnerListForm::PridajBanku(int nDlzkaUctu) {
  tblParam.AddField(QStringLiteral("KOD_BANKY"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("KOD_BANKY_REFER"), TFieldType::String, 30);
  tblParam.AddField(QStringLiteral("KOD_BANKY_NAZOV"), TFieldType::String, 50);
  tblParam.AddField(QStringLiteral("CISLO_UCTU"), TFieldType::String, nDlzkaUctu);
}

void TREP_PartnerListForm::RozlozSPartnerom(const std::function<void(TSYS_FormLayout&)>& fHlavicka,
                                            const std::function<void(QVBoxLayout&)>& fPod) {
  Rozloz(fHlavicka, {btnPartner, lblPartnerRefer, lblPartnerNazov}, fPod);
  // D_upom has a field but no column here; a letter that shows it adds the column after this call,
  // as the reminder does.
  GridRiadky->AddColumn(QStringLiteral("Varsym"), QStringLiteral("Číslo faktúry"), 90);
  GridRiadky->AddColumn(QStringLiteral("Text"), QStringLiteral("Text"), 160);
  GridRiadky->AddColumn(QStringLiteral("D_splat"), QStringLiteral("Dátum spl."), 80);
  GridRiadky->AddColumn(QStringLiteral("DlzSuma"), QStringLiteral("Dlžná suma v TM"), 110);
  GridRiadky->AddColumn(QStringLiteral("DlzSumaCM"), QStringLiteral("Dlžná suma v CM"), 110);
  GridRiadky->AddColumn(QStringLiteral("Mena"), QStringLiteral("Mena"), 50);
}

// Documents are netted per partner: amounts of 100 and -30 give one row with 70. A partner whose
// documents net to zero is still offered, as no condition is put on the sum. The inner join leaves
// out documents whose partner has no row in ksz.subjekty.
QString TREP_PartnerListForm::PonukaPartnerov(const QString& sRiadky) {
  return QStringLiteral("SELECT sum(x.suma) AS dlzsuma, p.refer AS partner_refer, p.nazov AS partner_nazov, x.partner "
                        "FROM (") +
         sRiadky +
         QStringLiteral(") x JOIN ksz.subjekty p ON p.cislo_subjektu = x.partner "
                        "GROUP BY x.partner, p.refer, p.nazov ORDER BY p.nazov, p.refer");
}

// The sign goes directly before both amounts, so "-" gives -x.neuhr_suma and -x.neuhr_suma_cm,
// while "" leaves them as they are. The statement it is put into must name its source x.
QString TREP_PartnerListForm::RiadokFaktury(const QString& z) {
  return QStringLiteral("x.parznak AS varsym, x.doklad_nazov AS text, x.d_splatnosti AS d_splat, %1x.neuhr_suma AS dlzsuma, "
                        "x.doklad_refer AS doklad, x.doklad AS id, %1x.neuhr_suma_cm AS dlzsumacm, x.mena_refer AS mena")
      .arg(z);
}

void TREP_PartnerListForm::btnPartnerClick() {
  try {
    TREP_UpomienkyPartnerForm picker(this);
    picker.QSel->SQL = QStringList{Ponuka()};
    // The letter names the date parameter of its offer, whereas Nacitaj binds the lines under the
    // fixed names datum and partner.
    picker.QSel->SetParam(ParameterPonuky(), Datum());
    picker.QSel->Open();
    // Ends before anything in the letter has changed, so the button stays enabled and the choice
    // can be repeated, for instance with another date.
    if (picker.QSel->IsEmpty() || picker.QSel->FieldByName("partner_refer").AsString().isEmpty()) {
      SYS_Error->SetFail(QStringLiteral("Ponuka je prázdna !"));
      return;
    }
    picker.Zobraz();
    if (picker.exec() != QDialog::Accepted)
      return;
    // From here the partner is fixed: Nacitaj appends without clearing, so a second choice would
    // mix the invoices of two partners in one letter.
    btnPartner->setEnabled(false);
    btnRiadky->setEnabled(true);
    const int nPartner = picker.QSel->FieldByName("partner").AsInteger();
    Pole("PARTNER").SetAsInteger(nPartner);
    Pole("PARTNER_REFER").SetAsString(picker.QSel->FieldByName("partner_refer").AsString());
    Pole("PARTNER_NAZOV").SetAsString(picker.QSel->FieldByName("partner_nazov").AsString());
    lblPartnerRefer->setText(Pole("PARTNER_REFER").AsString());
    lblPartnerNazov->setText(Pole("PARTNER_NAZOV").AsString());
    // The offer carries only refer and name, so the address is read column by column for the
    // chosen partner. The header needs the P_ fields of PridajAdresu for this.
    for (const auto& [sPole, sStlpec] : {std::pair{"P_NAZOV2", "nazov2"}, std::pair{"P_ADRESA", "adresa"},
                                         std::pair{"P_PSC", "psc"}, std::pair{"P_OBEC", "obec"}})
      Pole(sPole).SetAsString(GetTriedaVarS(11, nPartner, QLatin1String(sStlpec)));
    // The hook runs with the partner and its address in the header but before the lines are
    // loaded.
    PoVybere(nPartner);
    Nacitaj(nPartner);
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri otváraní okna, chybové hlásenie: ") +
                       ExceptionText(std::current_exception()));
  }
}

void TREP_PartnerListForm::Nacitaj(int nPartner) {
  auto q = CreateQuery();
  q->SQL = QStringList{Riadky()};
  q->SetParam(QStringLiteral("datum"), Datum());
  q->SetParam(QStringLiteral("partner"), nPartner);
  q->Open();
  for (q->First(); !q->Eof(); q->Next()) {
    tblRiadky.Append();
    for (int i = 0; i < tblRiadky.FieldCount(); ++i) {
      TSYS_Field& f = tblRiadky.Field(i);
      // A field that the statement does not return stays empty in the new line, for example D_upom
      // when the letter selects only the columns of RiadokFaktury.
      if (TSYS_Field* p = q->FindField(f.FieldName()))
        f.SetValue(p->Value());
    }
    tblRiadky.Post();
  }
  // Appending leaves the last line current; the letter starts on its first one.
  tblRiadky.First();
}
