#include "support/PartnerList.h"

#include "system/data/connection/SYS_Params.h"

const char* const sListTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report font="Arial" size="9">
  <variable name="NADPIS" value="Zoznam partnerov"/>
  <variable name="SPRACOVAL"/>
  <page name="Page1" paper="A4" margin-left="15" margin-top="12" margin-right="10" margin-bottom="12">
    <report-title name="ReportTitle" height="36">
      <text name="Nadpis" width="699" height="26" size="14" style="bold">[NADPIS]</text>
    </report-title>
    <page-header name="PageHeader" height="26">
      <text name="HCislo" top="4" width="40" height="18" style="bold" align="right">Č.</text>
      <text name="HNazov" left="48" top="4" width="280" height="18" style="bold">Názov</text>
      <text name="HMesto" left="336" top="4" width="140" height="18" style="bold">Mesto</text>
      <text name="HDatum" left="484" top="4" width="80" height="18" style="bold" align="center">Dátum</text>
      <text name="HSuma" left="572" top="4" width="127" height="18" style="bold" align="right">Suma €</text>
      <line name="HCiara" top="24" width="699" line-width="1.5"/>
    </page-header>
    <group-header name="GroupHeader" height="26" condition='"Master Data"."mesto"'>
      <text name="GMesto" top="6" height="18" style="bold" grow="width">['Mesto: ' + "Master Data"."mesto"]</text>
    </group-header>
    <master-data name="MasterData" dataset="Master Data" height="18">
      <text name="DCislo" width="40" height="18" align="right" valign="center" dataset="Master Data" field="id"/>
      <text name="DNazov" left="48" width="280" height="18" valign="center">["Master Data"."nazov"]</text>
      <text name="DMesto" left="336" width="140" height="18" valign="center">["Master Data"."mesto"]</text>
      <text name="DDatum" left="484" width="80" height="18" align="center" valign="center">["Master Data"."datum"]</text>
      <text name="DSuma" left="572" width="127" height="18" align="right" valign="center" format="#,##0.00">["Master Data"."suma"]</text>
    </master-data>
    <group-footer name="GroupFooter" height="28">
      <line name="GCiara" left="572" top="2" width="127"/>
      <text name="GPocet" left="48" top="4" width="280" height="18" style="bold">Počet: [COUNT(MasterData)]</text>
      <text name="GSuma" left="572" top="4" width="127" height="18" style="bold" align="right" format="#,##0.00">[SUM("Master Data"."suma", MasterData)]</text>
    </group-footer>
    <summary name="Summary" height="30">
      <line name="SCiara" top="4" width="699" line-width="1.5"/>
      <text name="SPocet" left="48" top="8" width="280" height="18" style="bold">Spolu partnerov: [COUNT(MasterData)]</text>
      <text name="SSuma" left="572" top="8" width="127" height="18" style="bold" align="right" format="#,##0.00">[SUM("Master Data"."suma", MasterData)]</text>
    </summary>
    <page-footer name="PageFooter" height="24">
      <line name="PCiara" top="2" width="699"/>
      <text name="PSpracoval" top="6" width="400" height="16" size="8">Spracoval: [SPRACOVAL]</text>
      <text name="PStrana" left="499" top="6" width="200" height="16" size="8" align="right">Strana [Page#] z [TotalPages#]</text>
    </page-footer>
  </page>
</report>
)";


TPartnerList::TPartnerList(int nCount) {
  c.Connect(db.Info());
  c.ExecScript(QStringLiteral("SET ROLE kolmar_admin; CREATE TABLE partner (id int PRIMARY KEY, nazov text, "
                              "mesto text, datum date, suma numeric(19,4))"));
  static const QString aTowns[] = {QStringLiteral("Žilina"), QStringLiteral("Košice"),
                                   QStringLiteral("Banská Bystrica")};
  static const QString aNames[] = {QStringLiteral("Ďurčová Ľubica, s.r.o."), QStringLiteral("Šťastný Ňuňo"),
                                   QStringLiteral("Mäsiarstvo Účelné a.s."), QStringLiteral("Čierny Ôsmy")};
  for (int i = 1; i <= nCount; ++i) {
    const TPartner p{i, QStringLiteral("%1 %2").arg(aNames[i % 4]).arg(i), aTowns[i % 3],
                     QDate(2026, 1 + i % 12, 1 + i % 28), Currency::FromRaw(qint64(i) * 1234567 % 99999999)};
    c.Exec(QStringLiteral("INSERT INTO partner VALUES (:id, :nazov, :mesto, :datum, :suma)"),
           TSYS_Params({{QStringLiteral("id"), p.nId},
                        {QStringLiteral("nazov"), p.sNazov},
                        {QStringLiteral("mesto"), p.sMesto},
                        {QStringLiteral("datum"), p.dDatum},
                        {QStringLiteral("suma"), QVariant::fromValue(p.nSuma)}}));
    aPartners.push_back(p);
  }
  ds.SQL = QStringList{QStringLiteral("SELECT id, nazov, mesto, datum, suma FROM partner ORDER BY mesto, id")};
  report.LoadFromFile(folder.Write(QStringLiteral("frx_partneri.xml"), QString::fromUtf8(sListTemplate)));
  report.SetDataSet(QStringLiteral("Master Data"), &ds);
  report.SetVariable(QStringLiteral("SPRACOVAL"), QStringLiteral("Ing. Šárka Ťažká"));
}

std::map<QString, std::pair<int, Currency>> TPartnerList::Towns() const {
  std::map<QString, std::pair<int, Currency>> m;
  for (const TPartner& p : aPartners) {
    ++m[p.sMesto].first;
    m[p.sMesto].second += p.nSuma;
  }
  return m;
}
