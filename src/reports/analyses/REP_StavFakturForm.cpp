#include "reports/analyses/REP_StavFakturForm.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_FilterForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

using namespace SYS_Layout;

namespace {

enum { nVsetky, nNeuhradenePoSplatnosti, nVsetkyPoSplatnosti, nUhradene, nNeuhradene };

// The selections of documents, over the combined rows.
const char* const aStavy[] = {
    "",
    "AND neuhr_suma_cm <> 0 AND d_splatnosti < CAST(:datum_do AS date) ",
    "AND ((neuhr_suma_cm <> 0 AND d_splatnosti < CAST(:datum_do AS date)) OR (neuhr_suma_cm = 0 AND max_omesk > 0)) ",
    "AND neuhr_suma_cm = 0 ",
    "AND neuhr_suma_cm <> 0 "};

const char* const aPoradia[] = {
    "mena_refer, parznak, doklad_refer",
    "mena_refer, partner_refer, parznak, doklad_refer",
    "mena_refer, d_vyhotovenia, parznak, doklad_refer",
    "mena_refer, partner_refer, d_vyhotovenia, parznak, doklad_refer",
    "mena_refer, doklad_refer",
    "partner_nazov, partner_nazov2, partner_refer, d_vyhotovenia, parznak, doklad_refer"};

QString Tabulka(const char* s) { return QStringLiteral("ksz.") + QLatin1String(s); }

// The partner's code and names, and the currency's code, of a row whose partner and
// currency are the columns of alias a.
QString PartnerMena(const QString& a) {
  return QStringLiteral("LEFT JOIN ksz.subjekty sp ON sp.cislo_subjektu = %1.partner\n"
                        "LEFT JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = %1.partner\n"
                        "LEFT JOIN ksz.subjekty sm ON sm.cislo_subjektu = %1.mena\n")
      .arg(a);
}

// The code of the group record a column holds, read by its key: most documents and
// partners leave their groups empty, and a join would read the whole register for them.
QString KodZaznamu(const char* sStlpec) {
  return QStringLiteral("(SELECT x.refer FROM ksz.subjekty x WHERE x.cislo_subjektu = %1)").arg(QLatin1String(sStlpec));
}

// The own documents issued in the period, advance invoices aside: the unpaid amounts
// with the payments after the cut-off added back; the payments up to it give the
// longest delay.
QString Doklady(const TREP_StavFakturForm::TStrana& s) {
  return QStringLiteral(
             "SELECT h.cislo_subjektu AS doklad, h.parznak, sd.refer AS doklad_refer, sd.nazov AS doklad_nazov, "
             "sp.refer AS partner_refer, sp.nazov AS partner_nazov, op.nazov2 AS partner_nazov2, "
             "coalesce(h.fakt_suma, 0) AS fakt_suma, coalesce(h.fakt_suma_cm, 0) AS fakt_suma_cm, "
             "coalesce(h.neuhr_suma, 0) + coalesce(u.neskor, 0) AS neuhr_suma, "
             "coalesce(h.neuhr_suma_cm, 0) + coalesce(u.neskor_cm, 0) AS neuhr_suma_cm, "
             "h.%1 AS d_vyhotovenia, h.d_splatnosti, h.d_dodania, "
             "coalesce(h.fakt_suma, 0) - (coalesce(h.neuhr_suma, 0) + coalesce(u.vsetky, 0) - coalesce(h.zaloha_suma, 0)) "
             "AS uhr_suma_11, "
             "coalesce(h.fakt_suma_cm, 0) - (coalesce(h.neuhr_suma_cm, 0) + coalesce(u.vsetky_cm, 0) - "
             "coalesce(h.zaloha_suma_cm, 0)) AS uhr_suma_11_cm, "
             "0 AS preddavok, sm.refer AS mena_refer, %3 AS skupina_faktury_refer, "
             "coalesce(u.max_omesk, 0) AS max_omesk, CAST(:datum_do AS date) - h.d_splatnosti AS po_splatnosti, "
             "%4 AS subskuppart_refer\n"
             "FROM %2 h\n"
             "LEFT JOIN ksz.subjekty sd ON sd.cislo_subjektu = h.cislo_subjektu\n")
             .arg(QLatin1String(s.sDatumVyhotovenia), Tabulka(s.sHlavicka), KodZaznamu("h.skupina_faktury"),
                  KodZaznamu("op.skupina")) +
         PartnerMena(QStringLiteral("h")) +
         QStringLiteral(
             "LEFT JOIN LATERAL (SELECT "
             "sum(CASE WHEN x.datum_uhrady > CAST(:datum_do_uhr AS date) THEN x.suma - x.kurz_roz ELSE 0 END) AS neskor, "
             "sum(CASE WHEN x.datum_uhrady > CAST(:datum_do_uhr AS date) THEN x.suma_cm ELSE 0 END) AS neskor_cm, "
             "sum(x.suma) AS vsetky, sum(x.suma_cm) AS vsetky_cm, "
             "max(CASE WHEN x.datum_uhrady <= CAST(:datum_do_uhr AS date) THEN x.datum_uhrady - h.d_splatnosti END) "
             "AS max_omesk "
             "FROM ksz.uhrady x WHERE x.parovy = h.cislo_subjektu) u ON true\n"
             "WHERE h.d_vyhotovenia BETWEEN CAST(:datum_od AS date) AND CAST(:datum_do AS date) "
             "AND coalesce(h.typ, '') <> 'Z'\n");
}

// The advances of the opposite side issued in the period: what is not drawn, with the
// drawings recorded after the cut-off counted as not drawn.
QString Zalohy(const TREP_StavFakturForm::TStrana& s) {
  return QStringLiteral(
             "SELECT z.cislo_subjektu, z.parznak, sz.refer, "
             "CASE WHEN zl.trieda = 22 THEN 'r. ' || z.prv_riadok ELSE sz.nazov END, "
             "sp.refer, sp.nazov, op.nazov2, coalesce(z.suma, 0), coalesce(z.suma_cm, 0), "
             "coalesce(z.suma, 0) - coalesce(z.suma_cerp, 0) - coalesce(c.neskor, 0), "
             "coalesce(z.suma_cm, 0) - coalesce(z.suma_cerp_cm, 0) - coalesce(c.neskor_cm, 0), "
             "z.d_vystav, z.d_vystav, z.d_vystav, 0, 0, 1, sm.refer, 'ZA', 0, "
             "CAST(:datum_do AS date) - z.d_vystav, %1\n"
             "FROM ksz.zalohy z\n"
             "LEFT JOIN ksz.subjekty sz ON sz.cislo_subjektu = z.prv_doklad\n"
             "LEFT JOIN ksz.zlozky zl ON zl.cislo_zlozky = sz.zlozka\n")
             .arg(KodZaznamu("op.skupina")) +
         PartnerMena(QStringLiteral("z")) +
         QStringLiteral("LEFT JOIN LATERAL (SELECT sum(p.zal_suma) AS neskor, sum(p.suma_r_cm) AS neskor_cm "
                        "FROM %1 p JOIN %2 dh ON dh.cislo_subjektu = p.cislo_subjektu "
                        "WHERE p.zaloha = z.cislo_subjektu AND dh.d_evidencie > CAST(:datum_do_uhr AS date)) c ON true\n"
                        "WHERE z.d_vystav BETWEEN CAST(:datum_od AS date) AND CAST(:datum_do AS date) AND z.typ = '%3'\n")
             .arg(Tabulka(s.sDruhaPolozka), Tabulka(s.sDruhaHlavicka), QLatin1String(s.sTypZalohy));
}

// A year parameter bound: a whole number of days, or the marker 9999 when empty.
int Hranica(const QString& s) {
  bool bOk = false;
  const int n = s.toInt(&bOk);
  if (!bOk)
    throw EKolmar(QStringLiteral("'%1' nie je platné celé číslo").arg(s));
  return n;
}

} // namespace

TREP_StavFakturForm::TREP_StavFakturForm(const TStrana& s) : strana(s) {
  setWindowTitle(QString::fromUtf8(strana.sTitul));
  const QString sPrefix = QLatin1String(strana.sPrefix);
  tblParam.AddField(QStringLiteral("DATUM_OD"), TFieldType::DateTime);
  tblParam.AddField(QStringLiteral("DATUM_DO"), TFieldType::DateTime);
  auto* g = new QGridLayout(PanelClient);
  auto meno = [&sPrefix](const char* sDruh, const char* sMeno) -> QString {
    return QLatin1String(sDruh) + sPrefix + u'_' + QLatin1String(sMeno);
  };
  cmbZostava = new QComboBox(PanelClient);
  cmbZostava->setObjectName(meno("cmb", "Zostava"));
  cmbZostava->addItems({QStringLiteral("Všetky faktúry"), QStringLiteral("Neuhradené faktúry po lehote splatnosti"),
                        QStringLiteral("Všetky faktúry po lehote splatnosti"), QStringLiteral("Uhradené faktúry"),
                        QStringLiteral("Neuhradené faktúry")});
  g->addWidget(new QLabel(QStringLiteral("Tlačiť zostavu:"), PanelClient), 0, 0);
  g->addWidget(cmbZostava, 1, 0);
  cmbUsp = new QComboBox(PanelClient);
  cmbUsp->setObjectName(meno("cmb", "Usp"));
  cmbUsp->addItems({QStringLiteral("Čísla faktúry (var. symb.)"), QStringLiteral("Čísla partnera a čísla faktúry"),
                    QStringLiteral("Dátumu vystavenia"), QStringLiteral("Čísla partnera a dátumu vystavenia"),
                    QString::fromUtf8(strana.sKniha), QStringLiteral("Názvu partnera a dátumu vystavenia")});
  g->addWidget(new QLabel(QStringLiteral("Usporiadať podľa:"), PanelClient), 2, 0);
  g->addWidget(cmbUsp, 3, 0);
  auto* pDatumy = new QWidget(PanelClient);
  TSYS_FormLayout(pDatumy, tblParam)
      .Row("Obdobie od:", Date(QStringLiteral("DATUM_OD")).Do(edtOd), "do:", Date(QStringLiteral("DATUM_DO")).Do(edtDo));
  edtOd->setObjectName(QStringLiteral("edt%1_Od").arg(sPrefix));
  edtDo->setObjectName(QStringLiteral("edt%1_Do").arg(sPrefix));
  g->addWidget(pDatumy, 4, 0);
  chkUhrada = new QCheckBox(QStringLiteral("zohľadniť aj pri dátume úhrady"), PanelClient);
  chkUhrada->setObjectName(meno("chk", "Uhrada"));
  chkZalohy = new QCheckBox(QStringLiteral("zaradiť aj zálohy do zostavy"), PanelClient);
  chkZalohy->setObjectName(meno("chk", "Zalohy"));
  g->addWidget(chkUhrada, 5, 0);
  g->addWidget(chkZalohy, 6, 0);
  g->setRowStretch(7, 1);
  tblPoLehote.AddField(QStringLiteral("MENA"), TFieldType::String, 3);
  tblPoLehote.AddField(QStringLiteral("SUMATM"), TFieldType::Currency);
  tblPoLehote.AddField(QStringLiteral("SUMACM"), TFieldType::Currency);
  tblPoLehote.AddField(QStringLiteral("MESK_OD"), TFieldType::Integer);
  tblPoLehote.AddField(QStringLiteral("MESK_DO"), TFieldType::Integer);
  tblPoLehote.CreateDataSet();
}

bool TREP_StavFakturForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  try {
    cmbZostava->setCurrentIndex(nNeuhradene);
    cmbUsp->setCurrentIndex(0);
    auto q = CreateQuery();
    q->SQL = QStringList{QStringLiteral("SELECT min(%1) AS prvy FROM %2").arg(QLatin1String(strana.sDatumOd), Tabulka(strana.sHlavicka))};
    q->Open();
    const QDate prvy = q->FieldByName("prvy").AsDate();
    tblParam.Edit();
    tblParam.FieldByName("DATUM_OD").SetValue(prvy.isValid() ? QVariant(prvy.startOfDay()) : QVariant());
    tblParam.FieldByName("DATUM_DO").SetAsDateTime(SYS_Global->GetCurDate().startOfDay());
    tblParam.Post();
    chkUhrada->setChecked(true);
    chkZalohy->setChecked(true);
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri inicializácií okna !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TREP_StavFakturForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  if (!TREP_ParamForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  npVlavo = 7;
  return true;
}

void TREP_StavFakturForm::VFocus() {
  TREP_ParamForm::VFocus();
  cmbZostava->setFocus();
}

QDate TREP_StavFakturForm::Od() const { return tblParam.FieldByName("DATUM_OD").AsDate(); }
QDate TREP_StavFakturForm::Do() const { return tblParam.FieldByName("DATUM_DO").AsDate(); }

bool TREP_StavFakturForm::FBeforeOK() {
  if (!TREP_ParamForm::FBeforeOK())
    return false;
  for (const auto& [d, sSprava, pEditor] : {std::tuple{Od(), "Dátum od je povinný údaj !", edtOd},
                                            std::tuple{Do(), "Dátum do je povinný údaj !", edtDo}})
    if (!d.isValid()) {
      SYS_Error->SetFail(QString::fromUtf8(sSprava));
      VSetFocus(pEditor);
      return false;
    }
  return true;
}

std::unique_ptr<TSYS_DataSet> TREP_StavFakturForm::Data() const {
  auto q = CreateQuery();
  const int nStav = qBound(0, cmbZostava->currentIndex(), 4);
  q->SQL = QStringList{QStringLiteral("SELECT * FROM ("), Doklady(strana)};
  if (chkZalohy->isChecked())
    q->SQL << QStringLiteral("UNION ALL") << Zalohy(strana);
  q->SQL << QStringLiteral(") tmppoh")
         << QStringLiteral("WHERE (1=1) ") + QLatin1String(aStavy[nStav]) +
                (SYS_FilterForm ? SYS_FilterForm->GetFilterString() : QString())
         << QStringLiteral("ORDER BY ") + QLatin1String(aPoradia[qBound(0, cmbUsp->currentIndex(), 5)]) +
                QStringLiteral(", doklad");
  q->SetParam(QStringLiteral("datum_od"), Od());
  q->SetParam(QStringLiteral("datum_do"), Do());
  // Without the box every payment and drawing counts, however late.
  q->SetParam(QStringLiteral("datum_do_uhr"), chkUhrada->isChecked() ? Do() : QDate(2079, 1, 1));
  q->Open();
  return q;
}

std::unique_ptr<TSYS_DataSet> TREP_StavFakturForm::Detail(TSYS_DataSet& master) const {
  QStringList aDoklady;
  TSYS_Field& doklad = master.FieldByName("doklad");
  for (master.First(); !master.Eof(); master.Next())
    aDoklady << QString::number(doklad.AsInteger());
  master.First();
  const QString sHlavicka = Tabulka(strana.sHlavicka);
  auto q = CreateQuery();
  q->SQL = QStringList{
      QStringLiteral("SELECT u.parovy AS doklad, u.prv_doklad, u.prv_riadok AS riadok_uhr, sp.refer AS prv_doklad_refer, "
                     "u.datum_uhrady, "
                     "CASE WHEN u.suma_cm = 0 AND u.suma <> 0 THEN 0 ELSE u.suma END AS suma, "
                     "CASE WHEN u.suma_cm = 0 AND u.suma <> 0 THEN 0 ELSE u.suma_cm END AS suma_cm, "
                     "CASE WHEN u.suma_cm = 0 AND u.suma <> 0 THEN u.suma ELSE -u.kurz_roz END AS kurz_roz, "
                     "0 AS zaloha, u.datum_uhrady - h.d_splatnosti AS omesk"),
      QStringLiteral("FROM ksz.uhrady u"),
      QStringLiteral("LEFT JOIN %1 h ON h.cislo_subjektu = u.parovy").arg(sHlavicka),
      QStringLiteral("LEFT JOIN ksz.subjekty sp ON sp.cislo_subjektu = u.prv_doklad"),
      QStringLiteral("WHERE u.parovy = ANY (CAST(:doklady AS integer[])) AND u.datum_uhrady <= CAST(:datum_do_uhr AS date)"),
      QStringLiteral("UNION ALL"),
      // The advances each document draws, whenever they were paid.
      QStringLiteral("SELECT p.cislo_subjektu, z.prv_doklad, z.prv_riadok, sz.refer, h.d_evidencie, -coalesce(p.suma_r, 0), "
                     "-coalesce(p.suma_r_cm, 0), coalesce(p.zal_rozdiel, 0), 1, 0"),
      QStringLiteral("FROM ksz.%1 p JOIN %2 h ON h.cislo_subjektu = p.cislo_subjektu")
          .arg(QLatin1String(strana.sPolozka), sHlavicka),
      QStringLiteral("LEFT JOIN ksz.zalohy z ON z.cislo_subjektu = p.zaloha"),
      QStringLiteral("LEFT JOIN ksz.subjekty sz ON sz.cislo_subjektu = z.prv_doklad"),
      QStringLiteral("WHERE p.cislo_subjektu = ANY (CAST(:doklady AS integer[])) AND p.zaloha > 0"),
      QStringLiteral("ORDER BY doklad, datum_uhrady, prv_doklad, riadok_uhr")};
  q->SetParam(QStringLiteral("doklady"), QStringLiteral("{%1}").arg(aDoklady.join(u',')));
  q->SetParam(QStringLiteral("datum_do_uhr"), chkUhrada->isChecked() ? Do() : QDate(2079, 1, 1));
  q->Open();
  return q;
}

void TREP_StavFakturForm::NapocetPoLehote(TSYS_DataSet& master) {
  try {
    QList<int> aHranice;
    for (int k = 1; k <= 5; ++k) {
      const QString s = SYS_Global->GetLokalVar(QStringLiteral("POLEHOTE%1").arg(k)).trimmed();
      aHranice << (s.isEmpty() ? 9999 : Hranica(s));
    }
    aHranice << 9999;
    TSYS_Field& mena = master.FieldByName("mena_refer");
    TSYS_Field& dni = master.FieldByName("po_splatnosti");
    TSYS_Field& suma = master.FieldByName("neuhr_suma");
    TSYS_Field& sumaCm = master.FieldByName("neuhr_suma_cm");
    for (master.First(); !master.Eof(); master.Next()) {
      const QString sMena = mena.AsString();
      if (!tblPoLehote.Locate(QStringLiteral("MENA"), sMena, TLocateOptions()))
        // A currency's bands from the highest to the lowest.
        for (int k = 4; k >= 0; --k)
          if (aHranice[k] != 9999) {
            tblPoLehote.Append();
            tblPoLehote.FieldByName("MENA").SetAsString(sMena);
            tblPoLehote.FieldByName("SUMATM").SetAsCurrency(Currency());
            tblPoLehote.FieldByName("SUMACM").SetAsCurrency(Currency());
            tblPoLehote.FieldByName("MESK_OD").SetAsInteger(aHranice[k]);
            tblPoLehote.FieldByName("MESK_DO").SetAsInteger(aHranice[k + 1] - 1);
            tblPoLehote.Post();
          }
      const int nDni = dni.AsInteger();
      if (dni.IsNull() || nDni <= 0)
        continue;
      // Overlapping bands (a bound in the middle left empty) each take the amount.
      for (tblPoLehote.First(); !tblPoLehote.Eof(); tblPoLehote.Next())
        if (tblPoLehote.FieldByName("MENA").AsString() == sMena && tblPoLehote.FieldByName("MESK_OD").AsInteger() <= nDni &&
            nDni <= tblPoLehote.FieldByName("MESK_DO").AsInteger()) {
          tblPoLehote.Edit();
          tblPoLehote.FieldByName("SUMATM").SetAsCurrency(tblPoLehote.FieldByName("SUMATM").AsCurrency() + suma.AsCurrency());
          tblPoLehote.FieldByName("SUMACM").SetAsCurrency(tblPoLehote.FieldByName("SUMACM").AsCurrency() +
                                                          sumaCm.AsCurrency());
          tblPoLehote.Post();
        }
    }
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri nápočte neuhradenej sumy po lehote splatnosti ! \r\r") +
                       ExceptionText(std::current_exception()));
    tblPoLehote.Close();
    tblPoLehote.CreateDataSet();
  }
  master.First();
}

void TREP_StavFakturForm::Premenne(TSYS_Report& report) const {
  const int nStav = cmbZostava->currentIndex(), nUsp = cmbUsp->currentIndex();
  const bool bPoSplatnosti = nStav == nNeuhradenePoSplatnosti || nStav == nVsetkyPoSplatnosti;
  auto datum = [](const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); };
  report.SetVariable(QStringLiteral("FILTERSTRING"), SYS_FilterForm ? SYS_FilterForm->GetPrintString() : QString());
  report.SetVariable(QStringLiteral("TM"), SYS_Global->GetHlavnaMena());
  report.SetVariable(QStringLiteral("PARTNER"), nUsp == 1 || nUsp == 3 || nUsp == 5 ? 1 : 0);
  report.SetVariable(QStringLiteral("OMESK"), bPoSplatnosti ? 1 : 0);
  report.SetVariable(QStringLiteral("ODDO"), cmbZostava->currentText() + QStringLiteral(" od: ") + datum(Od()) +
                                                 QStringLiteral(" do: ") + datum(Do()) +
                                                 (chkZalohy->isChecked() ? QString() : QStringLiteral("  (bez záloh)")));
  report.SetVariable(QStringLiteral("DATUM_DO"), datum(Do()));
  // The bands' page only for the selections after the due date.
  if (TSYS_ReportPage* p = report.FindPage(QStringLiteral("PoLehotePage")))
    p->Visible = bPoSplatnosti;
}

bool TREP_StavFakturForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  std::unique_ptr<TSYS_DataSet> pData, pDetail;
  tblPoLehote.Close();
  tblPoLehote.CreateDataSet();
  ZobrazZostavuDat(QLatin1String(strana.sSablona), [&](TSYS_Report& report) {
    pData = Data();
    pDetail = Detail(*pData);
    const int nStav = cmbZostava->currentIndex();
    if (nStav == nNeuhradenePoSplatnosti || nStav == nVsetkyPoSplatnosti)
      NapocetPoLehote(*pData);
    report.SetDataSet(QStringLiteral("Master Data"), pData.get());
    report.SetDataSet(QStringLiteral("Detail Data"), pDetail.get());
    report.SetDataSet(QStringLiteral("PoLehote Data"), &tblPoLehote);
    Premenne(report);
  });
  return true;
}
