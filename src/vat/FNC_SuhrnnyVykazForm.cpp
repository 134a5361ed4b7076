/*
 * Fills the dialog for one document's entry in the list and leaves the user's choice in tblParams.
 * FInit calls Nacitaj, which looks the document up in ksz.suhrnny_vykaz and either shows the
 * stored values or proposes new ones from the partner, the firm and the VAT records. The same
 * lookup decides which operations Operacie offers in the combo box. Errors thrown while reading
 * are reported by FInit, which then returns false.
 */
#include "vat/FNC_SuhrnnyVykazForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace SYS_Layout;

namespace {

// The class under which GetTriedaVarS reads the partner's dic and icdph.
constexpr int nTriedaPartnera = 11;

QString S(const char* s) { return QString::fromLatin1(s); }

// The codes are the values ZARADIT can take: "1" includes the document, "2" removes it and "3"
// changes its data. Nacitaj relies on "3" being offered for a listed document and "1" for any
// other.
TSYS_ComboColumn Operacie(bool bVZozname) {
  TSYS_ComboColumn c;
  if (bVZozname)
    c.aItems = {{S("2"), QStringLiteral("Vymazať z výkazu")}, {S("3"), QStringLiteral("Zmena údajov")}};
  else
    c.aItems = {{S("1"), QStringLiteral("Zaradiť do výkazu")}};
  return c;
}

} // namespace

TFNC_SuhrnnyVykazForm::TFNC_SuhrnnyVykazForm() {
  setObjectName(QStringLiteral("FNC_SuhrnnyVykazForm"));
  setWindowTitle(QStringLiteral("Súhrnný výkaz"));
  tblParams.AddField(S("ZARADIT"), TFieldType::String, 1);
  for (const char* s : {"V_DIC", "V_ICDPH", "P_DIC", "P_ICDPH"})
    tblParams.AddField(S(s), TFieldType::String, 50);
  tblParams.AddField(S("TROJSTRANNY"), TFieldType::String, 1);
  for (const char* s : {"TOVAR", "SLUZBY"})
    tblParams.AddField(S(s), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00");
  btnCancel->setText(QStringLiteral("Skonči"));

  auto* pKlient = new QVBoxLayout(PanelClient);
  pKlient->addWidget(new QLabel(QStringLiteral("Operácia"), PanelClient));
  auto* pOperacia = new QWidget(PanelClient);
  // The list for an unlisted document is a starting state; Nacitaj replaces it once it knows
  // whether the document is listed.
  TSYS_FormLayout(pOperacia, tblParams).Row("", Combo(S("ZARADIT"), Operacie(false)).Do(DBZaradit));
  pKlient->addWidget(pOperacia);
  auto* pUdaje = new QWidget(PanelClient);
  TSYS_DBEdit* pKod = nullptr;
  TSYS_FormLayout(pUdaje, tblParams)
      .Row("Vlastné DIČ:", Edit(S("V_DIC")), "Vlastné IČ DPH:", Edit(S("V_ICDPH")))
      .Row("Partnerovo DIČ:", Edit(S("P_DIC")), "Partnerovo IČ DPH:", Edit(S("P_ICDPH")))
      .Row("Kód:", Edit(S("TROJSTRANNY")).Dlzka(1).Do(pKod))
      .Row("Dodávka tovaru:", Calc(S("TOVAR")), "Dodávka služieb:", Calc(S("SLUZBY")));
  // The code is one character: its edit is as wide as one.
  pKod->setMaximumWidth(32);
  pKlient->addWidget(pUdaje);
  pKlient->addStretch();
  resize(560, 260);
}

bool TFNC_SuhrnnyVykazForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  try {
    Nacitaj(aSubjekty.value(0));
  } catch (...) {
    // Puts the cause below a general message, so the user learns both that the start failed and
    // why.
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri inicializácií funkcie !"), ExceptionText(std::current_exception())));
    return false;
  }
  return true;
}

void TFNC_SuhrnnyVykazForm::Nacitaj(int nDoklad) {
  // An empty selection arrives as number 0. It skips the class lookup and ends in the same message
  // as a document that has no class.
  const int nTrieda = nDoklad > 0 ? GetTriedaSubjektu(nDoklad) : 0;
  if (nTrieda <= 0)
    throw EKolmar(QStringLiteral("Doklad č. %1 neexistuje !").arg(nDoklad));
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  // The goods row first, whatever its kind: the identification comes from the first
  // row and the goods kind from the goods row, none when only services are listed.
  const TSYS_Result r = c.Exec(
      QStringLiteral("SELECT v_dic, v_icdph, p_dic, p_icdph, "
                     "CASE WHEN coalesce(trojstranny, '') = '2' THEN NULL ELSE trojstranny END, "
                     "sum(coalesce(suma, 0)) FILTER (WHERE coalesce(trojstranny, '') = '2') OVER (), "
                     "sum(coalesce(suma, 0)) FILTER (WHERE coalesce(trojstranny, '') <> '2') OVER () "
                     "FROM ksz.suhrnny_vykaz WHERE prv_doklad = :d "
                     "ORDER BY coalesce(trojstranny, '') = '2', coalesce(trojstranny, ''), cislo_subjektu LIMIT 1"),
      {{S("d"), nDoklad}});
  // The sums are window functions, worked out over all rows of the document before LIMIT keeps
  // one, so a single row is enough for everything. Rows of kind "2" with 100, "1" with 50 and one
  // without kind with 200 give services 100 and goods 250, and the row without kind comes first.
  const bool bVZozname = r.RowCount() > 0;
  // The codes are exchanged before ZARADIT is set, so that the value set next is among those
  // offered.
  DBZaradit->SetCodes(Operacie(bVZozname));
  if (bVZozname) {
    tblParams.FieldByName("ZARADIT").SetAsString(S("3"));
    int i = 0;
    // The names stand in the order of the first five columns of the statement; changing one order
    // without the other would put values into the wrong fields.
    for (const char* s : {"V_DIC", "V_ICDPH", "P_DIC", "P_ICDPH", "TROJSTRANNY"})
      tblParams.FieldByName(s).SetAsString(r.AsString(0, i++));
    // Services come before goods in the statement, so column 5 belongs to SLUZBY and column 6 to
    // TOVAR.
    tblParams.FieldByName("SLUZBY").SetAsCurrency(r.AsCurrency(0, 5));
    tblParams.FieldByName("TOVAR").SetAsCurrency(r.AsCurrency(0, 6));
  } else {
    tblParams.FieldByName("ZARADIT").SetAsString(S("1"));
    const int nPartner = int(GetTriedaVarI(nTrieda, nDoklad, S("partner")));
    // A document without partner leaves both partner fields for the user to fill in.
    if (nPartner > 0) {
      tblParams.FieldByName("P_DIC").SetAsString(GetTriedaVarS(nTriedaPartnera, nPartner, S("dic")));
      tblParams.FieldByName("P_ICDPH").SetAsString(GetTriedaVarS(nTriedaPartnera, nPartner, S("icdph")));
    }
    // The firm's numbers are kept per year, so those of the working year are proposed. Without a
    // row for that year the two own fields are not filled.
    const TSYS_Result f = c.Exec(QStringLiteral("SELECT coalesce(dic, ''), coalesce(icdph, '') FROM ksz.firma "
                                                "WHERE rok = :rok"),
                                 {{S("rok"), SYS_Global->sRok.toInt()}});
    if (f.RowCount() > 0) {
      tblParams.FieldByName("V_DIC").SetAsString(f.AsString(0, 0));
      tblParams.FieldByName("V_ICDPH").SetAsString(f.AsString(0, 1));
    }
    // Every VAT record of the document, whatever its side and code.
    tblParams.FieldByName("TOVAR").SetAsCurrency(
        c.Exec(QStringLiteral("SELECT coalesce(sum(zaklad), 0) FROM ksz.suma_dph WHERE prv_doklad = :d"),
               {{S("d"), nDoklad}})
            .AsCurrency(0, 0));
  }
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_SuhrnnyVykazForm);
