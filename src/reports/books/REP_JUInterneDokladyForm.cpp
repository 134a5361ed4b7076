/*
 * Prints the chosen internal documents with their lines and a breakdown of VAT into twelve
 * columns. The table of columns drives the query: each entry becomes one filtered sum in a
 * per-document subquery and one name in the outer list. Doklady and Polozky both take their
 * documents from Vybrane, so master rows and lines cover the same selection as long as it does not
 * change between the two calls. FInit comes before FRun, since it picks the template suffix.
 */
#include "reports/books/REP_JUInterneDokladyForm.h"

#include "reports/books/REP_JUObdobieForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The VAT columns: the base or the VAT of the records of a rate group on a side.
struct TStlpec {
  const char* sNazov;
  const char* sHodnota; // zaklad or dph
  const char* sSadzba;  // the parameter of the group's rate
  bool bVstup;          // input side ("-", "U"), else output ("+", "I")
};
// sSadzba is the name of a parameter that Doklady must bind, so a new rate group needs entries
// here and a SetParam there.
const TStlpec aStlpce[] = {{"zaklad_n_vst", "zaklad", "n", true},   {"dph_n_vst", "dph", "n", true},
                           {"zaklad_n_vys", "zaklad", "n", false},  {"dph_n_vys", "dph", "n", false},
                           {"zaklad_v_vst", "zaklad", "v", true},   {"dph_v_vst", "dph", "v", true},
                           {"zaklad_v_vys", "zaklad", "v", false},  {"dph_v_vys", "dph", "v", false},
                           {"zaklad_nn_vst", "zaklad", "nn", true}, {"dph_nn_vst", "dph", "nn", true},
                           {"zaklad_nn_vys", "zaklad", "nn", false}, {"dph_nn_vys", "dph", "nn", false}};

} // namespace

TREP_JUInterneDokladyForm::TREP_JUInterneDokladyForm() {
  setWindowTitle(QStringLiteral("Interné doklady"));
  auto* l = new QVBoxLayout(PanelClient);
  auto* g = new QGroupBox(QStringLiteral("  Tlačiť  "), PanelClient);
  auto* v = new QVBoxLayout(g);
  auto* pSkupina = new QButtonGroup(g);
  rbtAkt = new QRadioButton(QStringLiteral("aktuálny záznam"), g);
  rbtAkt->setObjectName(QStringLiteral("rbtAkt"));
  rbtAll = new QRadioButton(QStringLiteral("všetky označené záznamy"), g);
  rbtAll->setObjectName(QStringLiteral("rbtAll"));
  for (QRadioButton* p : {rbtAkt, rbtAll}) {
    pSkupina->addButton(p);
    v->addWidget(p);
  }
  rbtAkt->setChecked(true);
  l->addWidget(g);
  l->addStretch(1);
}

bool TREP_JUInterneDokladyForm::FInit(int npTrieda, int npZlozka) {
  const bool b = TREP_ParamForm::FInit(npTrieda, npZlozka);
  // Set even when the base refuses, so the suffix follows the working year after each call: 2024
  // gives ju_interny, 2025 gives ju_interny_0125.
  sTyp = SYS_Global->sRok.toInt() >= 2025 ? QStringLiteral("_0125") : QString();
  if (!b)
    return false;
  (nPocetSub < 2 ? rbtAkt : rbtAll)->setChecked(true);
  return true;
}

void TREP_JUInterneDokladyForm::VFocus() {
  TREP_ParamForm::VFocus();
  rbtAkt->setFocus();
}

// The static helper of the period dialog is shared although this class does not derive from it;
// the radio button tells it which of the two choices applies.
QList<int> TREP_JUInterneDokladyForm::Vybrane() const { return TREP_JUObdobieForm::Vybrane(*this, rbtAkt->isChecked()); }

// The lateral subquery aggregates without GROUP BY, so it returns exactly one row per document and
// a document without VAT records still appears, with zeros. A record with base 100, VAT 20 and
// operation '+' whose rate resolves to 20 adds 100 to zaklad_v_vys and 20 to dph_v_vys when :v is
// 20. A record whose rate equals none of the three parameters enters no column.
std::unique_ptr<TSYS_DataSet> TREP_JUInterneDokladyForm::Doklady() const {
  QStringList aSumy, aVystup;
  for (const TStlpec& c : aStlpce)
    aSumy << QStringLiteral("coalesce(sum(r.%1) FILTER (WHERE r.sadzba = :%2 AND r.operacia IN (%3)), 0) AS %4")
                 .arg(QLatin1String(c.sHodnota), QLatin1String(c.sSadzba),
                      c.bVstup ? QStringLiteral("'-', 'U'") : QStringLiteral("'+', 'I'"), QLatin1String(c.sNazov)),
        aVystup << QStringLiteral("v.") + QLatin1String(c.sNazov);
  // Where validity ranges of a VAT code overlap, the rate with the latest start wins; a NULL end
  // means still valid.
  auto q = CreateQuery();
  // Each VAT record counts at the rate its line's VAT code has on the document's date
  // (0 without a rate row then), in the group whose rate of the working date that is.
  q->SQL = QStringList{
      QStringLiteral("SELECT h.cislo_subjektu, subjekty.refer, subjekty.nazov AS text, h.datum, submena.refer AS mena_refer, "
                     "h.suma_pri, h.suma_vyd, ") +
      aVystup.join(QStringLiteral(", ")) +
      QStringLiteral(" FROM ksz.ju_interne_hlavicka h "
                     "LEFT JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = h.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty submena ON submena.cislo_subjektu = h.mena "
                     "CROSS JOIN LATERAL (SELECT ") +
      aSumy.join(QStringLiteral(", ")) +
      QStringLiteral(" FROM (SELECT sd.zaklad, sd.dph, pol.operacia, coalesce((SELECT dphpol.sadzba FROM "
                     "ksz.kody_dph_polozka dphpol WHERE dphpol.cislo_subjektu = pol.sadzba AND dphpol.platnost_od <= h.datum "
                     "AND (dphpol.platnost_do IS NULL OR dphpol.platnost_do >= h.datum) ORDER BY dphpol.platnost_od DESC "
                     "LIMIT 1), 0) AS sadzba FROM ksz.suma_dph sd LEFT JOIN ksz.ju_interne_polozka pol ON "
                     "pol.cislo_subjektu = sd.prv_doklad AND pol.riadok = sd.prv_riadok WHERE sd.prv_doklad = "
                     "h.cislo_subjektu) r) v "
                     "WHERE h.cislo_subjektu IN ") + IntArrayToSQLList(Vybrane()) + QStringLiteral(" ORDER BY subjekty.refer")};
  // One date for the three rates keeps the groups consistent with each other. The document's own
  // date serves only inside the query, to find the rate of a record.
  const QDate dDnes = SYS_Global->GetCurDate();
  q->SetParam(QStringLiteral("v"), TSYS_Global::GetSadzbaDPH(QStringLiteral("2"), dDnes));
  q->SetParam(QStringLiteral("n"), TSYS_Global::GetSadzbaDPH(QStringLiteral("1"), dDnes));
  q->SetParam(QStringLiteral("nn"), TSYS_Global::GetSadzbaDPH(QStringLiteral("4"), dDnes));
  q->Open();
  return q;
}

// Each line carries cislo_subjektu, the key that ties it to its row from Doklady, as the two sets
// are sorted differently.
std::unique_ptr<TSYS_DataSet> TREP_JUInterneDokladyForm::Polozky() const {
  auto q = CreateQuery();
  q->SQL = QStringList{QStringLiteral("SELECT p.cislo_subjektu, p.riadok, p.text_r, p.parznak, p.suma_r FROM "
                                      "ksz.ju_interne_polozka p WHERE p.cislo_subjektu IN ") +
                       IntArrayToSQLList(Vybrane()) + QStringLiteral(" ORDER BY p.cislo_subjektu, p.riadok")};
  q->Open();
  return q;
}

bool TREP_JUInterneDokladyForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Declared outside the lambda because the report is given only raw pointers to them for the
  // print.
  std::unique_ptr<TSYS_DataSet> pData, pPolozky, pFirma;
  ZobrazZostavuDat(QStringLiteral("ju_interny") + sTyp, [&](TSYS_Report& report) {
    pData = Doklady();
    pPolozky = Polozky();
    pFirma = CreateQuery();
    pFirma->SQL = QStringList{QStringLiteral("SELECT * FROM ksz.firma WHERE (ksz.firma.rok = :rok)")};
    pFirma->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
    pFirma->Open();
    report.SetDataSet(QStringLiteral("Master Data"), pData.get());
    report.SetDataSet(QStringLiteral("Polozka Data"), pPolozky.get());
    report.SetDataSet(QStringLiteral("Firma Data"), pFirma.get());
  });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_JUInterneDokladyForm);
