/*
 * Offers the choices of the journal report as a parameter panel and turns them into one SQL query,
 * a template name and the caption texts of the print. FInit puts the controls into their starting
 * state and the click slots then enable only what the chosen layout can use. FRun hands Data,
 * Sablona and Premenne to ZobrazZostavu. These three read the widgets directly and each decides by
 * the same layout buttons, so a new layout or a renamed column has to be carried through all of
 * them and the templates.
 */
#include "reports/ledger/REP_DennikForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QStringList& TypyDokladov() {
  static const QStringList a{QStringLiteral("Bankové výpisy"),
                             QStringLiteral("Pokladničné doklady"),
                             QStringLiteral("Interné doklady"),
                             QStringLiteral("Odberateľské faktúry"),
                             QStringLiteral("Iné pohľadávky"),
                             QStringLiteral("Dodávateľské faktúry"),
                             QStringLiteral("Iné záväzky"),
                             QStringLiteral("Vstupné daňové doklady"),
                             QStringLiteral("Výstupné daňové doklady"),
                             QStringLiteral("Kompenzačné doklady"),
                             QStringLiteral("Doklady o mimoriadnej úhrade"),
                             QStringLiteral("Doklady o mimoriadnom inkase"),
                             QStringLiteral("Daňové doklady na prijaté preddavky"),
                             QStringLiteral("Daňové doklady na poskytnuté preddavky"),
                             QStringLiteral("Účtovné doklady majetku"),
                             QStringLiteral("Doklady skladu"),
                             QStringLiteral("Účtovné pohyby miezd")};
  return a;
}

// The object name repeats the name of the member that holds the widget, so the widget can also be
// looked up by it. It goes through QLatin1String, so it has to stay plain ASCII, unlike the
// caption.
QGroupBox* Skupina(QWidget* pRodic, const char* sMeno, const QString& sNadpis) {
  auto* p = new QGroupBox(sNadpis, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

QCheckBox* Zaskrtnutie(QWidget* pRodic, const char* sMeno, const QString& sText) {
  auto* p = new QCheckBox(sText, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

// The journal line d with its own register row of the working year (every line of
// the report belongs to it), its accounts mu and du, and the source document ps
// with its folder z and class t; a missing record gives empty columns.
const QString sZdroj = QStringLiteral(
    "FROM ksz.dennik d "
    "JOIN ksz.subjekty ds ON ds.cislo_subjektu = d.cislo_subjektu AND ds.rok = :rok "
    "LEFT JOIN ksz.subjekty mu ON mu.cislo_subjektu = d.md_ucet "
    "LEFT JOIN ksz.subjekty du ON du.cislo_subjektu = d.dal_ucet "
    "LEFT JOIN ksz.subjekty ps ON ps.cislo_subjektu = d.prv_doklad "
    "LEFT JOIN ksz.zlozky z ON z.cislo_zlozky = ps.zlozka "
    "LEFT JOIN ksz.triedy t ON t.cislo_triedy = z.trieda ");

// The analytic dimensions of a side, in the order of the layout's columns.
const QStringList aRozmery{QStringLiteral("utvar"),     QStringLiteral("okruh"), QStringLiteral("partner"),
                           QStringLiteral("parznak"),   QStringLiteral("pracovnik"), QStringLiteral("stroj"),
                           QStringLiteral("skpmat")};

} // namespace

// Each set of radio buttons is created on its own group box, because Qt makes radio buttons
// exclude each other among the children of one parent. That keeps month, layout, documents and
// account four independent choices.
TREP_DennikForm::TREP_DennikForm() : TREP_UcetParamForm(13) {
  setWindowTitle(QStringLiteral("Účtovný denník"));
  auto* g = new QGridLayout(PanelClient);

  grpMesiac = Skupina(PanelClient, "grpMesiac", QStringLiteral("  Mesiac  "));
  auto* m = new QGridLayout(grpMesiac);
  rbtD_Mesiac = Radio(grpMesiac, "rbtD_Mesiac", QStringLiteral("jeden"));
  rbtD_OdDo = Radio(grpMesiac, "rbtD_OdDo", QStringLiteral("od - do"));
  cmbD_Od = Mesiace(grpMesiac, "cmbD_Od");
  cmbD_Do = Mesiace(grpMesiac, "cmbD_Do");
  m->addWidget(rbtD_Mesiac, 0, 0);
  m->addWidget(rbtD_OdDo, 1, 0);
  m->addWidget(cmbD_Od, 0, 1);
  m->addWidget(cmbD_Do, 1, 1);
  g->addWidget(grpMesiac, 0, 0);

  grpTyp = Skupina(PanelClient, "grpTyp", QStringLiteral("  Typ zostavy  "));
  auto* t = new QVBoxLayout(grpTyp);
  rbtUcty = Radio(grpTyp, "rbtUcty", QStringLiteral("Podľa účtov sumárne"));
  rbtDoklad = Radio(grpTyp, "rbtDoklad", QStringLiteral("Podľa účtov a dokladov"));
  rbtDatum = Radio(grpTyp, "rbtDatum", QStringLiteral("Podľa dátumu a dokladu"));
  chkD_IbaZauctovane = Zaskrtnutie(grpTyp, "chkD_IbaZauctovane", QStringLiteral("Iba zaúčtované pohyby"));
  chkD_Analytika = Zaskrtnutie(grpTyp, "chkD_Analytika", QStringLiteral("Rozširujúca analytika"));
  chkZrkadlo = Zaskrtnutie(grpTyp, "chkZrkadlo", QStringLiteral("Zrkadlový výpis MD/DAL"));
  // The list type is spelled out because the braces mix radio buttons and check boxes; without a
  // common type the loop could not deduce one.
  for (QWidget* p : std::initializer_list<QWidget*>{rbtUcty, rbtDoklad, rbtDatum, chkD_IbaZauctovane, chkD_Analytika,
                                                    chkZrkadlo})
    t->addWidget(p);
  g->addWidget(grpTyp, 0, 1, 2, 1);

  grpDoklad = Skupina(PanelClient, "grpDoklad", QStringLiteral("  Doklady  "));
  auto* d = new QGridLayout(grpDoklad);
  rbtD_Doklady = Radio(grpDoklad, "rbtD_Doklady", QStringLiteral("všetky"));
  rbtD_JedenDoklad = Radio(grpDoklad, "rbtD_JedenDoklad", QStringLiteral("1 druh"));
  cmbD_TypyDokladov = new QComboBox(grpDoklad);
  cmbD_TypyDokladov->setObjectName(QStringLiteral("cmbD_TypyDokladov"));
  cmbD_TypyDokladov->addItems(TypyDokladov());
  d->addWidget(rbtD_Doklady, 0, 0);
  d->addWidget(rbtD_JedenDoklad, 1, 0);
  d->addWidget(cmbD_TypyDokladov, 1, 1);
  g->addWidget(grpDoklad, 1, 0);

  grpUcet = Skupina(PanelClient, "grpUcet", QStringLiteral("  Účty  "));
  auto* u = new QGridLayout(grpUcet);
  rbtD_Ucty = Radio(grpUcet, "rbtD_Ucty", QStringLiteral("všetky"));
  rbtD_JedenUcet = Radio(grpUcet, "rbtD_JedenUcet", QStringLiteral("1 účet"));
  u->addWidget(rbtD_Ucty, 0, 0);
  u->addWidget(rbtD_JedenUcet, 1, 0);
  auto* pUcet = new QWidget(grpUcet);
  CreateUcet(pUcet);
  u->addWidget(pUcet, 1, 1);
  g->addWidget(grpUcet, 2, 0, 1, 2);
  g->setRowStretch(3, 1);

  // The starting choices are set before the signals are connected, so no slot runs while the form
  // is still being built.
  rbtD_Mesiac->setChecked(true);
  rbtUcty->setChecked(true);
  rbtD_Doklady->setChecked(true);
  rbtD_Ucty->setChecked(true);
  chkD_IbaZauctovane->setChecked(true);

  // The layout buttons use clicked, which only the user's action emits, so code that sets a layout
  // has to call its slot itself, as FInit does. The paired choices below use toggled, which also
  // follows setChecked.
  connect(rbtUcty, &QRadioButton::clicked, this, &TREP_DennikForm::rbtUctyClick);
  connect(rbtDoklad, &QRadioButton::clicked, this, &TREP_DennikForm::rbtDokladClick);
  connect(rbtDatum, &QRadioButton::clicked, this, &TREP_DennikForm::rbtDatumClick);
  connect(rbtD_Mesiac, &QRadioButton::toggled, this, &TREP_DennikForm::rbtD_MesiacClick);
  connect(rbtD_OdDo, &QRadioButton::toggled, this, &TREP_DennikForm::rbtD_OdDoClick);
  connect(rbtD_Doklady, &QRadioButton::toggled, this, &TREP_DennikForm::rbtD_DokladyClick);
  connect(rbtD_JedenDoklad, &QRadioButton::toggled, this, &TREP_DennikForm::rbtD_JedenDokladClick);
  connect(rbtD_Ucty, &QRadioButton::toggled, this, &TREP_DennikForm::rbtD_UctyClick);
  connect(rbtD_JedenUcet, &QRadioButton::toggled, this, &TREP_DennikForm::rbtD_JedenUcetClick);
}

// Brings the controls back to their starting state: totals by account, one month, posted lines
// only, all documents and all accounts. If the base refuses, it returns false and leaves the
// controls untouched.
bool TREP_DennikForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  rbtUcty->setChecked(true);
  rbtD_Mesiac->setChecked(true);
  // The end of the range waits on December, disabled until the range is chosen, so switching to it
  // at first offers everything from the accounting month to the end of the year.
  cmbD_Do->setCurrentIndex(11);
  cmbD_Do->setEnabled(false);
  const int nUctMes = SYS_Global->sUctMes.toInt();
  // The accounting month is text counted from 1, the combo counts from 0: "7" selects index 6.
  // Empty or non-numeric text becomes 0 and, like a number above 12, falls back to January.
  cmbD_Od->setCurrentIndex(nUctMes >= 1 && nUctMes <= 12 ? nUctMes - 1 : 0);
  chkD_IbaZauctovane->setChecked(true);
  rbtD_Doklady->setChecked(true);
  cmbD_TypyDokladov->setCurrentIndex(0);
  rbtD_Ucty->setChecked(true);
  chkD_Analytika->setChecked(false);
  DisableCiselnik(DBUcet_refer);
  // Checking rbtUcty by code emits no clicked signal, so the enabling rules of the totals layout
  // are applied by hand.
  rbtUctyClick();
  return true;
}

// The base runs first so that the month combo is the one left with the focus.
void TREP_DennikForm::VFocus() {
  TREP_UcetParamForm::VFocus();
  cmbD_Od->setFocus();
}

// Shared by the three layouts; the arguments say whether the layout knows a kind of document, the
// extended analytics and the mirror. It changes only what is enabled and clears no choice, so a
// box ticked under one layout stays ticked under another. Data, Sablona and Premenne therefore
// decide by the layout, not by the tick alone, which choices count.
void TREP_DennikForm::Povol(bool bDoklady, bool bAnalytika, bool bZrkadlo) {
  rbtD_Doklady->setEnabled(bDoklady);
  rbtD_JedenDoklad->setEnabled(bDoklady);
  cmbD_TypyDokladov->setEnabled(false);
  rbtD_Ucty->setEnabled(true);
  rbtD_JedenUcet->setEnabled(true);
  DisableCiselnik(DBUcet_refer);
  chkD_IbaZauctovane->setEnabled(true);
  chkD_Analytika->setEnabled(bAnalytika);
  chkZrkadlo->setEnabled(bZrkadlo);
}

// Totals add up lines of many documents, so they offer neither the kind of document nor the
// analytics, only the mirror. The lines by account and document take all three. The lines by date
// take only the kind of document, as they are not listed under an account that a mirror could
// exchange.
void TREP_DennikForm::rbtUctyClick() { Povol(false, false, true); }
void TREP_DennikForm::rbtDokladClick() { Povol(true, true, true); }
void TREP_DennikForm::rbtDatumClick() { Povol(true, false, false); }

// toggled reaches both buttons of a pair, the one switched off and the one switched on. The
// isChecked test lets only the latter act: going from one month to a range, this slot does nothing
// and rbtD_OdDoClick enables the end month. The other paired slots work the same way.
void TREP_DennikForm::rbtD_MesiacClick() {
  if (rbtD_Mesiac->isChecked())
    cmbD_Do->setEnabled(false);
}
void TREP_DennikForm::rbtD_OdDoClick() {
  if (rbtD_OdDo->isChecked())
    cmbD_Do->setEnabled(true);
}
void TREP_DennikForm::rbtD_DokladyClick() {
  if (rbtD_Doklady->isChecked())
    cmbD_TypyDokladov->setEnabled(false);
}
void TREP_DennikForm::rbtD_JedenDokladClick() {
  if (rbtD_JedenDoklad->isChecked())
    cmbD_TypyDokladov->setEnabled(true);
}
void TREP_DennikForm::rbtD_UctyClick() {
  if (rbtD_Ucty->isChecked())
    DisableCiselnik(DBUcet_refer);
}
void TREP_DennikForm::rbtD_JedenUcetClick() {
  if (rbtD_JedenUcet->isChecked())
    EnableCiselnik(DBUcet_refer);
}

// Returns the WHERE clause and binds its values on q as it goes. Each piece ends with a space, so
// the next piece, or the caller's GROUP BY, can be appended directly. A parameter is bound only
// when its placeholder is in the text. bDruh is false for the totals, so a kind of document left
// chosen from another layout does not narrow them.
QString TREP_DennikForm::Podmienky(TSYS_DataSet& q, bool bDruh) const {
  // The placeholder :rok is not in this clause but in the join of sZdroj, so every query using
  // sZdroj depends on this call for its year.
  q.SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q.SetParam(QStringLiteral("m1"), cmbD_Od->currentIndex() + 1);
  QString s = QStringLiteral("WHERE ");
  // One month reads only the first combo. A range includes both ends: indexes 2 and 4 become
  // months 3 and 5 and take lines of 3, 4 and 5.
  if (rbtD_Mesiac->isChecked()) {
    s += QStringLiteral("d.mesiac = :m1 ");
  } else {
    s += QStringLiteral("d.mesiac BETWEEN :m1 AND :m2 ");
    q.SetParam(QStringLiteral("m2"), cmbD_Do->currentIndex() + 1);
  }
  if (chkD_IbaZauctovane->isChecked())
    s += QStringLiteral("AND d.prevzaty = 'A' ");
  if (rbtD_JedenUcet->isChecked()) {
    s += QStringLiteral("AND (") + PrefixPodmienka(QStringLiteral("mu.refer"), QStringLiteral("ucet")) +
         QStringLiteral(" OR ") + PrefixPodmienka(QStringLiteral("du.refer"), QStringLiteral("ucet")) +
         QStringLiteral(") ");
    q.SetParam(QStringLiteral("ucet"), UcetPrefix(DBUcet_refer->text()));
  }
  // The class t comes from a LEFT JOIN, so this condition also drops the lines whose source
  // document or folder is missing; they appear only with all documents.
  if (bDruh && rbtD_JedenDoklad->isChecked()) {
    s += QStringLiteral("AND t.nazov = :druh ");
    q.SetParam(QStringLiteral("druh"), cmbD_TypyDokladov->currentText());
  }
  return s;
}

// Builds one of three queries over the common source sZdroj, opens it and passes its ownership to
// the caller. Podmienky binds the parameters while the text is still being put together, before
// SQL is assigned. In the lines by date, the bank statement's text comes from a lateral subquery
// with LIMIT 1, so several matching statement rows cannot multiply a journal line and its amount.
std::unique_ptr<TSYS_DataSet> TREP_DennikForm::Data() const {
  auto q = CreateQuery();
  const bool bZrkadlo = chkZrkadlo->isChecked();
  if (rbtUcty->isChecked()) {
    // The pairs are summed once; the mirror lists each pair a second time under its
    // credit account.
    QString s = QStringLiteral("WITH g AS (SELECT mu.refer AS md_refer, du.refer AS dal_refer, "
                               "sum(coalesce(d.suma, 0)) AS suma, count(*)::integer AS pocet ") +
                sZdroj + Podmienky(*q, false) +
                QStringLiteral("GROUP BY mu.refer, du.refer) "
                               "SELECT suma AS suma_md, 0::numeric(19,4) AS suma_dal, md_refer AS md_ucet_refer, "
                               "dal_refer AS dal_ucet_refer, pocet AS poc_poh_md, 0 AS poc_poh_dal FROM g ");
    // UNION ALL matches columns by position and takes their names from the first SELECT. A pair
    // 221/311 with 100 in 3 lines gives 100, 0, 221, 311, 3, 0 and, mirrored, 0, 100, 311, 221, 0,
    // 3.
    if (bZrkadlo)
      s += QStringLiteral("UNION ALL SELECT 0::numeric(19,4), suma, dal_refer, md_refer, 0, pocet FROM g ");
    // The order applies to the whole union, so mirrored rows stand among the others under their
    // account instead of following them as a block.
    q->SQL = QStringList{s, QStringLiteral("ORDER BY md_ucet_refer, dal_ucet_refer")};
  } else if (rbtDoklad->isChecked()) {
    QString sJoin;
    QStringList aStrany[2];
    for (const QString& sStrana : {QStringLiteral("md"), QStringLiteral("dal")})
      for (const QString& sRozmer : aRozmery) {
        // Six of the seven dimensions hold the number of a register record, whose code needs a
        // join of its own. For md_utvar the alias is r_md_utvar, joined on d.md_utvar, and the
        // column is r_md_utvar.refer. Over both sides this makes twelve joins, all LEFT, so a line
        // without a dimension stays in the report.
        const QString sStlpec = sStrana + u'_' + sRozmer;
        QStringList& a = aStrany[sStrana == QLatin1String("md") ? 0 : 1];
        // This dimension is taken from the journal line as it is, without a join. Its column is
        // still appended before the loop goes on, which keeps each list of aStrany in step with
        // aRozmery; the next loop pairs them by index.
        if (sRozmer == QLatin1String("parznak")) {
          a << QStringLiteral("d.") + sStlpec;
          continue;
        }
        const QString sAlias = QStringLiteral("r_") + sStlpec;
        sJoin += QStringLiteral("LEFT JOIN ksz.subjekty %1 ON %1.cislo_subjektu = d.%2 ").arg(sAlias, sStlpec);
        a << sAlias + QStringLiteral(".refer");
      }
    // One row per line, with its columns of both sides; the mirror takes them over
    // exchanged, so each line is listed under its debit and its credit account.
    QStringList aMd, aDal, aMdZ, aDalZ;
    for (int i = 0; i < aRozmery.size(); ++i) {
      // The output name tells a code from a plain value: utvar becomes md_utvar_refer, while
      // parznak stays md_parznak.
      const QString sMeno = aRozmery[i] + (aRozmery[i] == QLatin1String("parznak") ? QString() : QStringLiteral("_refer"));
      aMd << aStrany[0][i] + QStringLiteral(" AS md_") + sMeno;
      aDal << aStrany[1][i] + QStringLiteral(" AS dal_") + sMeno;
      // The mirror lists hold the output names of r with the sides exchanged, credit columns
      // standing where the first SELECT has debit ones.
      aMdZ << QStringLiteral("dal_") + sMeno;
      aDalZ << QStringLiteral("md_") + sMeno;
    }
    // SELECT * fixes the column order that the mirror below has to repeat by position. A column
    // added to r must be added at the same place there, or the union fails or mixes up values. The
    // dimension joins go between sZdroj and the conditions, since they must precede WHERE.
    QString s = QStringLiteral("WITH r AS (SELECT d.suma, mu.refer AS md_ucet_refer, du.refer AS dal_ucet_refer, "
                               "d.prv_doklad, ps.refer AS prv_doklad_refer, d.datum, ") +
                aMd.join(QStringLiteral(", ")) + QStringLiteral(", ") + aDal.join(QStringLiteral(", ")) +
                QStringLiteral(", t.nazov AS typ_dokladu, ''::text AS pohyb_refer ") + sZdroj + sJoin +
                Podmienky(*q, true) + QStringLiteral(") SELECT * FROM r ");
    if (bZrkadlo)
      s += QStringLiteral("UNION ALL SELECT suma, dal_ucet_refer, md_ucet_refer, prv_doklad, prv_doklad_refer, datum, ") +
           aMdZ.join(QStringLiteral(", ")) + QStringLiteral(", ") + aDalZ.join(QStringLiteral(", ")) +
           QStringLiteral(", typ_dokladu, pohyb_refer FROM r ");
    q->SQL = QStringList{s, QStringLiteral("ORDER BY md_ucet_refer, dal_ucet_refer, datum, prv_doklad_refer")};
  } else {
    // A bank statement's line tells its own text; any other source its document's name.
    q->SQL = QStringList{
        QStringLiteral("SELECT d.datum, ps.refer AS prv_doklad, "
                       "CASE WHEN z.trieda = 22 THEN bp.text_r ELSE ps.nazov END AS prv_text, d.prv_riadok, "
                       "mu.refer AS md_ucet, du.refer AS dal_ucet, d.suma, d.prv_doklad AS prv_doklad_cs ") +
            sZdroj +
            QStringLiteral("LEFT JOIN LATERAL (SELECT b.text_r FROM ksz.bankove_vypisy_polozka b "
                           "WHERE z.trieda = 22 AND b.cislo_subjektu = d.prv_doklad AND b.riadok = d.prv_riadok "
                           "LIMIT 1) bp ON true ") +
            Podmienky(*q, true),
        QStringLiteral("ORDER BY d.datum, ps.refer, d.prv_riadok, mu.refer, du.refer")};
  }
  q->Open();
  return q;
}

// Only the totals have a separate template for the mirror; among the lines by document it merely
// adds rows. The analytics choice works the other way: it changes the template alone, because Data
// selects the dimension columns whether it is ticked or not. The lines by date ignore both boxes,
// which may still be ticked while disabled.
QString TREP_DennikForm::Sablona() const {
  if (rbtUcty->isChecked())
    return chkZrkadlo->isChecked() ? QStringLiteral("dennik_ucty_zr") : QStringLiteral("dennik_ucty");
  if (rbtDoklad->isChecked())
    return chkD_Analytika->isChecked() ? QStringLiteral("dennik_doklad_dod") : QStringLiteral("dennik_doklad");
  return QStringLiteral("dennik_datum");
}

// Describes the same choices that Podmienky turns into conditions, so a changed filter needs its
// caption changed here. The account is printed as it stands in the editor, not as the prefix the
// query searches by.
QList<std::pair<QString, QString>> TREP_DennikForm::Premenne() const {
  const QString sOd = GetNazovMesiaca(cmbD_Od->currentIndex() + 1);
  QList<std::pair<QString, QString>> a{
      {QStringLiteral("ZAUCTOVANE"),
       chkD_IbaZauctovane->isChecked() ? QStringLiteral("Iba zaúčtované pohyby") : QStringLiteral("Všetky pohyby")},
      {QStringLiteral("UCTY"), rbtD_JedenUcet->isChecked() ? QStringLiteral("Len účet: ") + DBUcet_refer->text()
                                                           : QStringLiteral("Všetky účty")},
      {QStringLiteral("OBDOBIE"),
       rbtD_Mesiac->isChecked()
           ? QStringLiteral("( mesiac: ") + sOd + QStringLiteral(" )")
           : QStringLiteral("( obdobie: ") + sOd + QStringLiteral(" - ") +
                 GetNazovMesiaca(cmbD_Do->currentIndex() + 1) + QStringLiteral(" )")}};
  // The totals are never narrowed by kind of document, so they get no such caption, even if a kind
  // is still chosen from another layout.
  if (!rbtUcty->isChecked())
    a.append({QStringLiteral("DOKLADY"), rbtD_JedenDoklad->isChecked()
                                             ? QStringLiteral("Len doklady typu: ") + cmbD_TypyDokladov->currentText()
                                             : QStringLiteral("Všetky doklady")});
  return a;
}

bool TREP_DennikForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // This name has to fit the template that Sablona returns; both test the layout buttons in the
  // same order, with the lines by date as the remaining case.
  const QString sData = rbtUcty->isChecked()     ? QStringLiteral("Ucty Data")
                        : rbtDoklad->isChecked() ? QStringLiteral("Doklad Data")
                                                 : QStringLiteral("Zoznam Data");
  // The query and the captions are passed as functions that read the form when they are called, so
  // the form has to exist for as long as they may run.
  ZobrazZostavu(Sablona(), sData, [this] { return Data(); }, [this](TSYS_Report& report, TSYS_DataSet&) {
    for (const auto& [sMeno, sHodnota] : Premenne())
      report.SetVariable(sMeno, sHodnota);
  });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_DennikForm);
