/*
 * Builds the dialog and fills it from the source document, with the record tblParams as the state
 * the steps share. FInit first lets Over refuse an unsuitable source, then Navrhni reads the date,
 * the base and the supplier, has Existujuci look up earlier documents and proposes the codes still
 * missing. Ticking a creation box or picking a code leads to NavrhniDPH, which works out the VAT
 * of that side. FBeforeOK tests the fields before OK is accepted. Both sides share code by joining
 * a field prefix with the ending VST or VYS.
 */
#include "vat/FNC_SamozdanenieForm.h"

#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

using namespace SYS_Layout;

namespace {

// Compared with what GetTriedaSubjektu returns. A source of neither class falls into the last
// branch of Over and Navrhni and is treated as an advance.
constexpr int nTriedaPokladne = 21, nTriedaFaktury = 32;

// Case is ignored, so "sadzba_vst" in the lookup hooks below matches the field created as
// SADZBA_VST.
bool Je(const QString& sField, const char* s) { return sField.compare(QLatin1String(s), Qt::CaseInsensitive) == 0; }

// Binds a single parameter: a statement passed here names the document :d and can use no other
// parameter.
TSYS_Result Citaj(const char* sSql, int nZdroj) {
  return SYS_ConnectionForm->SQLConnect.Exec(QString::fromUtf8(sSql), {{QStringLiteral("d"), nZdroj}});
}

} // namespace

TFNC_SamozdanenieForm::TFNC_SamozdanenieForm() {
  setObjectName(QStringLiteral("FNC_SamozdanenieForm"));
  setWindowTitle(QStringLiteral("Samozdanenie"));
  // A number field is paired with one ending in _REFER, which holds the text the user sees.
  // Navrhni, Existujuci and NavrhniDPH compose these names at run time, so the compiler does not
  // notice when a field is renamed here but not there.
  for (const char* s : {"DOKL_VST", "DOKL_VYS", "SADZBA_VST", "SADZBA_VYS"})
    tblParams.AddField(QString::fromLatin1(s), TFieldType::Integer);
  for (const char* s : {"DOKL_VST_REFER", "DOKL_VYS_REFER", "SADZBA_VST_REFER", "SADZBA_VYS_REFER"})
    tblParams.AddField(QString::fromLatin1(s), TFieldType::String, 30);
  for (const char* s : {"VST_VYTVORIT", "VST_ZRUSIT", "VYS_VYTVORIT", "VYS_ZRUSIT"})
    tblParams.AddField(QString::fromLatin1(s), TFieldType::Boolean);
  tblParams.AddField(QStringLiteral("DATUM"), TFieldType::DateTime);
  for (const char* s : {"SUMA", "SUMA_CM", "SUMA_DPH_VST", "SUMA_DPH_VYS"})
    tblParams.AddField(QString::fromLatin1(s), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00");

  auto* pRiadky = new QWidget(PanelClient);
  auto* pGrid = new QGridLayout(pRiadky);
  // The boxes come back through references to the member pointers. Both calls of riadok must
  // therefore run before the pointers are copied into the naming loop and into vazba, or those
  // would work on null.
  const auto riadok = [&](int nRiadok, const QString& sNadpis, QCheckBox*& pVytvorit, QCheckBox*& pZrusit) {
    auto* pNadpis = new QLabel(sNadpis, pRiadky);
    QFont font = pNadpis->font();
    font.setBold(true);
    pNadpis->setFont(font);
    pGrid->addWidget(pNadpis, nRiadok, 0);
    pVytvorit = new QCheckBox(QStringLiteral("vytvoriť,"), pRiadky);
    pZrusit = new QCheckBox(QStringLiteral("zrušiť"), pRiadky);
    pGrid->addWidget(pVytvorit, nRiadok, 1);
    pGrid->addWidget(pZrusit, nRiadok, 2);
  };
  riadok(0, QStringLiteral("Daňový doklad na vstupe"), DBVst_vytvorit, DBVst_zrusit);
  riadok(1, QStringLiteral("Daňový doklad na výstupe"), DBVys_vytvorit, DBVys_zrusit);
  for (auto [p, s] : {std::pair{DBVst_vytvorit, "DBVst_vytvorit"}, std::pair{DBVst_zrusit, "DBVst_zrusit"},
                      std::pair{DBVys_vytvorit, "DBVys_vytvorit"}, std::pair{DBVys_zrusit, "DBVys_zrusit"}})
    p->setObjectName(QString::fromLatin1(s));
  // The boxes are the fields: what is ticked is what the handler reads.
  const auto vazba = [this](QCheckBox* p, const char* sPole, void (TFNC_SamozdanenieForm::*fKlik)()) {
    // Qt emits toggled for a change made by code as well as by the user, so the field follows
    // setChecked too. It is not emitted when the state stays the same, which is why Navrhni and
    // Zaskrtni also write the field themselves.
    connect(p, &QCheckBox::toggled, this, [this, sPole](bool b) {
      tblParams.FieldByName(sPole).SetAsBoolean(b);
    });
    // Unlike toggled, clicked comes from the user and not from setChecked. Code that ticks a
    // creation box has to call the handler itself to get the VAT. The deletion boxes pass nullptr,
    // as ticking them changes no amount.
    if (fKlik)
      connect(p, &QCheckBox::clicked, this, fKlik);
  };
  vazba(DBVst_vytvorit, "VST_VYTVORIT", &TFNC_SamozdanenieForm::DBVst_vytvoritClick);
  vazba(DBVst_zrusit, "VST_ZRUSIT", nullptr);
  vazba(DBVys_vytvorit, "VYS_VYTVORIT", &TFNC_SamozdanenieForm::DBVys_vytvoritClick);
  vazba(DBVys_zrusit, "VYS_ZRUSIT", nullptr);
  // Do hands the created editors to the members, so this layout has to be built before the loop
  // below can move them into column 3 of the grid.
  TSYS_FormLayout(pRiadky, tblParams)
      .Row("", Lookup(QStringLiteral("DOKL_VST_REFER")).Do(DBDokl_vst_refer))
      .Row("", Lookup(QStringLiteral("DOKL_VYS_REFER")).Do(DBDokl_vys_refer));
  // The existing documents' numbers sit beside their rows.
  for (auto [p, n] : {std::pair{DBDokl_vst_refer, 0}, std::pair{DBDokl_vys_refer, 1}}) {
    pGrid->addWidget(p, n, 3);
    // Shown for information: the number is filled in by Existujuci and the user cannot pick
    // another document.
    p->setEnabled(false);
  }
  auto* pUdaje = new QWidget(PanelClient);
  // The amounts are read-only because Navrhni and NavrhniDPH supply them. The date and the two
  // codes stay open to the user.
  TSYS_FormLayout(pUdaje, tblParams)
      .Row("Dátum daňovej povinnosti :", Date(QStringLiteral("DATUM")))
      .Row("Suma dokladu v HM :", Calc(QStringLiteral("SUMA_CM")).ReadOnly(), "Suma dokladu v TM :",
           Calc(QStringLiteral("SUMA")).ReadOnly())
      .Row("Kód DPH na vstupe :", Lookup(QStringLiteral("SADZBA_VST_REFER")).Do(DBSadzba_vst_refer),
           "Kód DPH na výstupe :", Lookup(QStringLiteral("SADZBA_VYS_REFER")).Do(DBSadzba_vys_refer))
      .Row("Suma DPH na vstupe :", Calc(QStringLiteral("SUMA_DPH_VST")).ReadOnly(), "Suma DPH na výstupe :",
           Calc(QStringLiteral("SUMA_DPH_VYS")).ReadOnly());
  auto* pKlient = new QVBoxLayout(PanelClient);
  pKlient->addWidget(pRiadky);
  pKlient->addWidget(pUdaje);
  pKlient->addStretch();
  resize(620, 300);
}

// Works on the first of aSubjekty; an empty list gives number 0. Exceptions of both steps end here
// as a reported failure and a false result.
bool TFNC_SamozdanenieForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  const int nZdroj = aSubjekty.value(0);
  try {
    // Runs before anything is proposed, so a refused source leaves the fields unfilled.
    Over(nZdroj);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  try {
    Navrhni(nZdroj);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  return true;
}

// The source qualifies: a cash expense document without VAT whose lines are all
// outflows, a received invoice with a line without VAT code, a provided advance's
// tax document without VAT.
void TFNC_SamozdanenieForm::Over(int nZdroj) {
  // Counts the VAT records with a non-zero dph_cm. The cash and advance branches refuse when there
  // is one; the invoice branch does not look at it, since an invoice may mix lines with and
  // without VAT.
  const int nDPH = int(Citaj("SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d AND coalesce(dph_cm, 0) <> 0",
                             nZdroj)
                           .AsInteger(0, 0));
  const int nTrieda = GetTriedaSubjektu(nZdroj);
  if (nTrieda == nTriedaPokladne) {
    if (nDPH > 0)
      throw EKolmar(QStringLiteral("Samozdanie nie je povolené spustiť nad pokladničným dokladom s DPH !"));
    if (Citaj("SELECT coalesce(typ, '') FROM ksz.pokladnicne_doklady_hlavicka WHERE cislo_subjektu = :d", nZdroj)
            .AsString(0, 0)
            .trimmed() != QLatin1String("V"))
      throw EKolmar(QStringLiteral("Samozdanie je povolené spustiť len nad výdavkovým pokladničným dokladom !"));
    // One pass gives the number of lines and the number of those whose operation is not "-", an
    // empty operation included. Lines "-", "-", "+" give 3 and 1 and are refused here. A document
    // without lines gives 0 and 0, passes this test and is stopped by the next one.
    const TSYS_Result r = Citaj("SELECT count(*), count(*) FILTER (WHERE coalesce(trim(operacia), '') <> '-') "
                                "FROM ksz.pokladnicne_doklady_polozka WHERE cislo_subjektu = :d",
                                nZdroj);
    if (r.AsInteger(0, 1) > 0)
      throw EKolmar(QStringLiteral("Samozdanie je povolené spustiť len pre položky s operáciou \"-\" !"));
    if (r.AsInteger(0, 0) == 0)
      throw EKolmar(
          QStringLiteral("Samozdanie je povolené spustiť len pre pokladničné doklady ktoré obsahujú položky !"));
  } else if (nTrieda == nTriedaFaktury) {
    // A missing code counts as 0. An invoice with codes 0 and 5 yields a count of 1 and passes;
    // with codes 5 and 7 the count is 0 and it is refused.
    if (Citaj("SELECT count(*) FROM ksz.zavazky_polozka WHERE cislo_subjektu = :d AND coalesce(sadzba, 0) <= 0",
              nZdroj)
            .AsInteger(0, 0) == 0)
      throw EKolmar(QStringLiteral(
          "Samozdanie je povolené spustiť len nad faktúrou, ktorá obsahuje aspoň jednu položku bez kódu DPH !"));
  } else if (nDPH > 0) {
    throw EKolmar(QStringLiteral("Samozdanie nie je povolené spustiť nad preddavkom s DPH !"));
  }
}

// Fills the dialog in a fixed order: date and base, cleared VAT and boxes, existing documents,
// missing codes, and at last the ticks. The later steps read what the earlier ones left, so they
// cannot be swapped freely.
void TFNC_SamozdanenieForm::Navrhni(int nZdroj) {
  const int nTrieda = GetTriedaSubjektu(nZdroj);
  int nDic = 0;
  if (nTrieda == nTriedaPokladne) {
    const TSYS_Result r = Citaj("SELECT datum, coalesce(suma_dokl, 0), coalesce(suma_dokl_cm, 0), coalesce(p_icdph, '') "
                                "FROM ksz.pokladnicne_doklady_hlavicka WHERE cislo_subjektu = :d",
                                nZdroj);
    tblParams.FieldByName("DATUM").SetAsDateTime(QDateTime(r.AsDate(0, 0), QTime(0, 0)));
    tblParams.FieldByName("SUMA").SetAsCurrency(r.AsCurrency(0, 1));
    tblParams.FieldByName("SUMA_CM").SetAsCurrency(r.AsCurrency(0, 2));
    // A cash document carries the VAT identification in its own header. nDic stays 0 here, so the
    // identification is not replaced further down.
    sICDPH = r.AsString(0, 3);
  } else {
    const bool bFaktura = nTrieda == nTriedaFaktury;
    // Both statements return the same five columns in the same order, which lets the code below
    // read either. The base of an invoice is the sum of its lines with kod_kv B1 or C2: lines of
    // 100 (B1), 50 (another code) and 30 (C2) give 130. An advance has its base in the header.
    const TSYS_Result r =
        bFaktura ? Citaj("SELECT h.d_dodania, coalesce((SELECT sum(coalesce(p.suma_r, 0)) FROM ksz.zavazky_polozka p "
                         "WHERE p.cislo_subjektu = h.cislo_subjektu AND p.kod_kv IN ('B1', 'C2')), 0), "
                         "coalesce((SELECT sum(coalesce(p.suma_r_cm, 0)) FROM ksz.zavazky_polozka p "
                         "WHERE p.cislo_subjektu = h.cislo_subjektu AND p.kod_kv IN ('B1', 'C2')), 0), "
                         "coalesce(h.dic, 0), coalesce(o.icdph, '') FROM ksz.zavazky_hlavicka h "
                         "LEFT JOIN ksz.obchodni_partneri o ON o.cislo_subjektu = h.partner WHERE h.cislo_subjektu = :d",
                         nZdroj)
                 : Citaj("SELECT h.d_dodania, coalesce(h.zaklad, 0), coalesce(h.zaklad_cm, 0), coalesce(h.dic, 0), "
                         "coalesce(o.icdph, '') FROM ksz.preddavky_hlavicka h "
                         "LEFT JOIN ksz.obchodni_partneri o ON o.cislo_subjektu = h.partner WHERE h.cislo_subjektu = :d",
                         nZdroj);
    // The partner is joined by LEFT JOIN, so a document without partner still gives a row; no row
    // means the header itself is not there.
    if (r.RowCount() == 0)
      throw EKolmar(QStringLiteral("Doklad neexistuje !"));
    tblParams.FieldByName("DATUM").SetAsDateTime(QDateTime(r.AsDate(0, 0), QTime(0, 0)));
    tblParams.FieldByName("SUMA").SetAsCurrency(r.AsCurrency(0, 1));
    tblParams.FieldByName("SUMA_CM").SetAsCurrency(r.AsCurrency(0, 2));
    nDic = int(r.AsInteger(0, 3));
    // The partner's identification is used when the document names none of its own. Otherwise nDic
    // is the number of a record whose reference is read below.
    if (nDic < 1)
      sICDPH = r.AsString(0, 4);
  }
  // Cleared before Existujuci, which writes the VAT just for a side that has a document. Clearing
  // later would wipe out the amounts it found.
  for (const char* s : {"SUMA_DPH_VST", "SUMA_DPH_VYS"})
    tblParams.FieldByName(s).SetAsCurrency(Currency());
  for (const char* s : {"VST_VYTVORIT", "VST_ZRUSIT", "VYS_VYTVORIT", "VYS_ZRUSIT"})
    tblParams.FieldByName(s).SetAsBoolean(false);
  for (QCheckBox* p : {DBVst_vytvorit, DBVst_zrusit, DBVys_vytvorit, DBVys_zrusit})
    p->setChecked(false);
  // Has to precede the search for predefined codes, which skips a side whose code is already set,
  // and the final test, which asks which creation boxes are enabled.
  Existujuci(nZdroj, true);
  Existujuci(nZdroj, false);
  if (nDic > 0)
    sICDPH = GetReferSubjektu(nDic);
  // The codes predefined for a domestic supplier or for the others, unless an
  // existing document gave its own.
  const bool bTuzemsky = sICDPH.trimmed().toUpper().startsWith(QLatin1String("SK"));
  // Serves each side separately: when the input document gave its code and the output side has
  // none, just SADZBA_VYS is looked up.
  for (const char* sStrana : {"VST", "VYS"}) {
    const QString sPole = QStringLiteral("SADZBA_") + QLatin1String(sStrana);
    if (tblParams.FieldByName(sPole).AsInteger() >= 1)
      continue;
    // A column name cannot be a bound parameter, so one of two fixed names is put into the text.
    // Of several predefined codes the one with the lowest number wins. When there is none the
    // field stays without a code, and FBeforeOK then insists on one before a document can be
    // created.
    const TSYS_Result k = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT k.cislo_subjektu, s.refer FROM ksz.kody_dph_hlavicka k JOIN ksz.subjekty s "
                       "ON s.cislo_subjektu = k.cislo_subjektu WHERE k.strana = :strana AND %1 = 'A' "
                       "ORDER BY k.cislo_subjektu LIMIT 1")
            .arg(bTuzemsky ? QStringLiteral("k.preddef_tuz") : QStringLiteral("k.preddef")),
        {{QStringLiteral("strana"), QString::fromLatin1(sStrana)}});
    if (k.RowCount() > 0) {
      tblParams.FieldByName(sPole).SetAsInteger(int(k.AsInteger(0, 0)));
      tblParams.FieldByName(sPole + QStringLiteral("_REFER")).SetAsString(k.AsString(0, 1));
    }
  }
  // A source without any document of its own: both are proposed.
  if (DBVst_vytvorit->isEnabled() && DBVys_vytvorit->isEnabled() && !DBVst_vytvorit->isChecked() &&
      !DBVys_vytvorit->isChecked()) {
    // Reached when neither side has a document yet; with a document on one side nothing is ticked
    // and the choice is left to the user. The two handlers are called by hand because setChecked
    // emits no clicked, and they need the codes chosen above to work out the VAT.
    Zaskrtni("VST_VYTVORIT", DBVst_vytvorit, true);
    Zaskrtni("VYS_VYTVORIT", DBVys_vytvorit, true);
    DBVst_vytvoritClick();
    DBVys_vytvoritClick();
  }
}

// Sets box and field together, so they agree even when the box already had this state and sends no
// signal.
void TFNC_SamozdanenieForm::Zaskrtni(const char* sPole, QCheckBox* p, bool b) {
  p->setChecked(b);
  tblParams.FieldByName(sPole).SetAsBoolean(b);
}

// Looks for the document made earlier for one side and opens either creation or deletion on that
// side. Of several documents the one with the lowest number is taken.
void TFNC_SamozdanenieForm::Existujuci(int nZdroj, bool bVstup) {
  const QString sStrana = bVstup ? QStringLiteral("VST") : QStringLiteral("VYS");
  const TSYS_Result r =
      SYS_Global->IsJU()
          ? SYS_ConnectionForm->SQLConnect.Exec(
                QStringLiteral("SELECT h.cislo_subjektu, s.refer, coalesce(h.%1, 0), coalesce(p.sadzba, 0), "
                               "coalesce(k.refer, '') FROM ksz.ju_interne_hlavicka h "
                               "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                               "JOIN ksz.ju_interne_polozka p ON p.cislo_subjektu = h.cislo_subjektu AND p.riadok = 1 "
                               "LEFT JOIN ksz.subjekty k ON k.cislo_subjektu = p.sadzba "
                               "WHERE h.prv_doklad = :d AND p.operacia = :op ORDER BY h.cislo_subjektu LIMIT 1")
                    .arg(bVstup ? QStringLiteral("suma_vyd") : QStringLiteral("suma_pri")),
                {{QStringLiteral("d"), nZdroj}, {QStringLiteral("op"), bVstup ? QStringLiteral("-") : QStringLiteral("+")}})
          : SYS_ConnectionForm->SQLConnect.Exec(
                QStringLiteral("SELECT h.cislo_subjektu, s.refer, coalesce(h.suma, 0), coalesce(p.sadzba, 0), "
                               "coalesce(k.refer, '') FROM ksz.danove_doklady_hlavicka h "
                               "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                               "LEFT JOIN ksz.danove_doklady_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
                               "AND p.riadok = 1 LEFT JOIN ksz.subjekty k ON k.cislo_subjektu = p.sadzba "
                               "WHERE h.suv_doklad = :d AND h.typ = :typ ORDER BY h.cislo_subjektu LIMIT 1"),
                {{QStringLiteral("d"), nZdroj}, {QStringLiteral("typ"), bVstup ? QStringLiteral("U") : QStringLiteral("I")}});
  QCheckBox* pVytvorit = bVstup ? DBVst_vytvorit : DBVys_vytvorit;
  QCheckBox* pZrusit = bVstup ? DBVst_zrusit : DBVys_zrusit;
  const bool bJe = r.RowCount() > 0;
  // Exactly one box of the side is enabled. Navrhni has unticked them all before, so the one
  // disabled here cannot stay ticked.
  pVytvorit->setEnabled(!bJe);
  pZrusit->setEnabled(bJe);
  if (!bJe)
    return;
  tblParams.FieldByName(QStringLiteral("DOKL_") + sStrana).SetAsInteger(int(r.AsInteger(0, 0)));
  tblParams.FieldByName(QStringLiteral("DOKL_") + sStrana + QStringLiteral("_REFER")).SetAsString(r.AsString(0, 1));
  tblParams.FieldByName(QStringLiteral("SUMA_DPH_") + sStrana).SetAsCurrency(r.AsCurrency(0, 2));
  // A document without a code leaves 0 here, and Navrhni then proposes the predefined code for the
  // side.
  tblParams.FieldByName(QStringLiteral("SADZBA_") + sStrana).SetAsInteger(int(r.AsInteger(0, 3)));
  tblParams.FieldByName(QStringLiteral("SADZBA_") + sStrana + QStringLiteral("_REFER")).SetAsString(r.AsString(0, 4));
}

// Computes from a local copy of SUMA, so the shown base stays as it is. The calculation also
// depends on DATUM, which must be filled first. When VypocetDPH returns false, the VAT shown
// before is kept.
void TFNC_SamozdanenieForm::NavrhniDPH(const char* sStrana, int nSadzba) {
  Currency nSuma = tblParams.FieldByName(QStringLiteral("SUMA")).AsCurrency();
  Currency nDPH, nOdpocet, nSumaDokladu;
  if (!VypocetDPH(nSadzba, false, QString(), nSuma, nDPH, nOdpocet, nSumaDokladu,
                  tblParams.FieldByName(QStringLiteral("DATUM")).AsDate(), 2, false))
    return;
  tblParams.FieldByName(QStringLiteral("SUMA_DPH_") + QLatin1String(sStrana)).SetAsCurrency(nDPH);
}

// An unticked box sets the VAT to zero and a ticked one with a code computes it. Ticked without a
// code leaves the amount alone; AfterCiselnik fills it once a code is picked.
void TFNC_SamozdanenieForm::DBVst_vytvoritClick() {
  const int nSadzba = tblParams.FieldByName(QStringLiteral("SADZBA_VST")).AsInteger();
  if (!DBVst_vytvorit->isChecked())
    tblParams.FieldByName(QStringLiteral("SUMA_DPH_VST")).SetAsCurrency(Currency());
  else if (nSadzba >= 1)
    NavrhniDPH("VST", nSadzba);
}

// Follows the same three cases as the input side, on the fields of the output.
void TFNC_SamozdanenieForm::DBVys_vytvoritClick() {
  const int nSadzba = tblParams.FieldByName(QStringLiteral("SADZBA_VYS")).AsInteger();
  if (!DBVys_vytvorit->isChecked())
    tblParams.FieldByName(QStringLiteral("SUMA_DPH_VYS")).SetAsCurrency(Currency());
  else if (nSadzba >= 1)
    NavrhniDPH("VYS", nSadzba);
}

// The two conditions are joined before the choice is made, so both code fields get relation 82 and
// any other field the answer of the base class.
int TFNC_SamozdanenieForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  return Je(sField, "sadzba_vst") || Je(sField, "sadzba_vys") ? nVztahSadzby
                                                              : TFNC_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

bool TFNC_SamozdanenieForm::BeforeCiselnik(const QString& sField) {
  if (!TFNC_ParamForm::BeforeCiselnik(sField))
    return false;
  // Fields other than the two codes keep the lookup as the base class prepared it.
  const bool bVstup = Je(sField, "sadzba_vst");
  if (!bVstup && !Je(sField, "sadzba_vys"))
    return true;
  // The parameter names given to PonukaKodovDPH must be the ones bound below. DATUM is read each
  // time the lookup opens, so a date changed by the user applies to the next opening.
  AddFilterCiselnik(PonukaKodovDPH(QStringLiteral("samo_strana"), QStringLiteral("samo_datum")) +
                        QStringLiteral(" AND subjekty.refer <> :samo_vynimka"),
                    {{QStringLiteral("samo_strana"), bVstup ? QStringLiteral("VST") : QStringLiteral("VYS")},
                     {QStringLiteral("samo_datum"), tblParams.FieldByName(QStringLiteral("DATUM")).AsDate()},
                     {QStringLiteral("samo_vynimka"), bVstup ? QStringLiteral("012") : QStringLiteral("116")}});
  return true;
}

void TFNC_SamozdanenieForm::AfterCiselnik(const QString& sField, int nCS) {
  TFNC_ParamForm::AfterCiselnik(sField, nCS);
  // A number below 1 means no code was picked, so there is nothing to compute.
  if (nCS < 1)
    return;
  // Passes on the picked number itself, so the result does not depend on the field having been
  // written yet.
  if (Je(sField, "sadzba_vst"))
    NavrhniDPH("VST", nCS);
  else if (Je(sField, "sadzba_vys"))
    NavrhniDPH("VYS", nCS);
}

// Tests tblParams rather than the boxes, because the fields are what the handler gets.
bool TFNC_SamozdanenieForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  const auto b = [this](const char* s) { return tblParams.FieldByName(s).AsBoolean(); };
  const auto n = [this](const char* s) { return tblParams.FieldByName(s).AsInteger(); };
  // A code is demanded just for a side being created; deleting a document needs none.
  if (b("VST_VYTVORIT") && n("SADZBA_VST") < 1) {
    SYS_Error->SetFail(QStringLiteral("Kód DPH na vstupe je povinný údaj !"));
    return false;
  }
  if (b("VYS_VYTVORIT") && n("SADZBA_VYS") < 1) {
    SYS_Error->SetFail(QStringLiteral("Kód DPH na výstupe je povinný údaj !"));
    return false;
  }
  // With no box ticked the function would have nothing to do, so OK is refused.
  if (!b("VST_VYTVORIT") && !b("VYS_VYTVORIT") && !b("VST_ZRUSIT") && !b("VYS_ZRUSIT")) {
    SYS_Error->SetFail(QStringLiteral("Nie je označená ani jedna operácia (vytvorenie alebo zrušenie dokladov) !"));
    return false;
  }
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_SamozdanenieForm);
