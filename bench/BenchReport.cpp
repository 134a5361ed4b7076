/*
 * Supplies the report benchmark with its query and its page template as two constants. They depend
 * on each other: the template reads the query's columns through a dataset called "Master Data", so
 * a caller has to bind the query under that name, and a renamed column must change in both.
 */
#include "BenchReport.h"

// The template groups on stav, so the rows of one state must follow each other; id fixes the order
// within a state.
const char* const sBenchReportSelect = "SELECT id, refer, nazov, stav, suma, datum FROM bench_rows ORDER BY stav, id";

// An XML declaration must be the first thing in its document, hence no line break after the
// opening bracket. At 96 units an inch the 185 mm between the side margins give the width of 699,
// where the last column ends (572 + 127). The 273 mm of height give about 1031, less 26 and 24 for
// page header and footer; 54 rows of 18 fit, and 5 000 / 54 rounds up to 93 sheets.
const char* const sBenchReportTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report font="Arial" size="9">
  <page name="Page1" paper="A4" margin-left="15" margin-top="12" margin-right="10" margin-bottom="12">
    <report-title name="ReportTitle" height="36">
      <text name="Nadpis" width="699" height="26" size="14" style="bold">Zoznam dokladov</text>
    </report-title>
    <page-header name="PageHeader" height="26">
      <text name="HCislo" top="4" width="50" height="18" style="bold" align="right">Č.</text>
      <text name="HRefer" left="58" top="4" width="100" height="18" style="bold">Doklad</text>
      <text name="HNazov" left="166" top="4" width="300" height="18" style="bold">Odberateľ</text>
      <text name="HDatum" left="474" top="4" width="90" height="18" style="bold" align="center">Dátum</text>
      <text name="HSuma" left="572" top="4" width="127" height="18" style="bold" align="right">Suma €</text>
      <line name="HCiara" top="24" width="699" line-width="1.5"/>
    </page-header>
    <group-header name="GroupHeader" height="26" condition='"Master Data"."stav"'>
      <text name="GStav" top="6" height="18" style="bold" grow="width">['Stav: ' + "Master Data"."stav"]</text>
    </group-header>
    <master-data name="MasterData" dataset="Master Data" height="18">
      <text name="DCislo" width="50" height="18" align="right" valign="center">["Master Data"."id"]</text>
      <text name="DRefer" left="58" width="100" height="18" valign="center">["Master Data"."refer"]</text>
      <text name="DNazov" left="166" width="300" height="18" valign="center">["Master Data"."nazov"]</text>
      <text name="DDatum" left="474" width="90" height="18" align="center" valign="center">["Master Data"."datum"]</text>
      <text name="DSuma" left="572" width="127" height="18" align="right" valign="center" format="#,##0.00">["Master Data"."suma"]</text>
    </master-data>
    <group-footer name="GroupFooter" height="28">
      <line name="GCiara" left="572" top="2" width="127"/>
      <text name="GPocet" left="58" top="4" width="300" height="18" style="bold">Počet: [COUNT(MasterData)]</text>
      <text name="GSuma" left="572" top="4" width="127" height="18" style="bold" align="right" format="#,##0.00">[SUM("Master Data"."suma", MasterData)]</text>
    </group-footer>
    <summary name="Summary" height="30">
      <text name="SSuma" left="572" top="8" width="127" height="18" style="bold" align="right" format="#,##0.00">[SUM("Master Data"."suma", MasterData)]</text>
    </summary>
    <page-footer name="PageFooter" height="24">
      <line name="PCiara" top="2" width="699"/>
      <text name="PStrana" left="499" top="6" width="200" height="16" size="8" align="right">Strana [Page#] z [TotalPages#]</text>
    </page-footer>
  </page>
</report>
)";
