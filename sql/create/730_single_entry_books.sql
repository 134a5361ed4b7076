-- The books and prints of single-entry books: the money journal in full and
-- compact, the income and the expense book, the inventory, the documents not
-- posted, the result overview and the personal income tax return among the
-- journal's reports; the internal
-- documents' print, the stock cards' print, the register of low-value assets and
-- the asset lists of single-entry books among those of their records.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (5114, 51, 'Peňažný denník', 'TREP_JUDennikForm', 'A'),
       (5115, 51, 'Peňažný denník (úsporný)', 'TREP_JUDennikUspForm', 'N'),
       (5116, 51, 'Rozpis príjmov', 'TREP_JUPrijmyForm', 'N'),
       (5117, 51, 'Rozpis výdavkov', 'TREP_JUVydavkyForm', 'N'),
       (5118, 51, 'Inventúra majetku', 'TREP_JUInventuraMajForm', 'N'),
       (5119, 51, 'Nerozúčtované doklady', 'TREP_JUNerozUctForm', 'N'),
       (5120, 51, 'Výsledovka a súvaha', 'TREP_JUVysledovkaForm', 'N'),
       (5121, 51, 'Daň z príjmu', 'TREP_JUDanPrijmuForm', 'N'),
       (5211, 52, 'Interné doklady', 'TREP_JUInterneDokladyForm', 'A'),
       (5311, 53, 'Skladové karty', 'TREP_JUSkladoveKartyForm', 'A'),
       (35601, 356, 'Krátkodobý majetok', 'TREP_JUKratkoMajForm', 'A'),
       (50811, 508, 'Inventárne karty (JÚ)', 'TREP_JUInvKartyMajForm', 'N'),
       (50812, 508, 'Zoznam dlhodobého majetku (JÚ)', 'TREP_JUZoznamMajForm', 'N')
ON CONFLICT (cislo_zostavy) DO NOTHING;

-- What the report filter offers over the compact journal's and the books' columns.
INSERT INTO ksz.filter_report (form_name, vyraz_text, expression, typ)
SELECT v.form_name, v.vyraz_text, v.expression, v.typ
FROM (VALUES
  ('TREP_JUDennikUspForm', 'Doklad', 'tmp_dennik.doklad', 'A'),
  ('TREP_JUDennikUspForm', 'Popis', 'tmp_dennik.popis', 'A'),
  ('TREP_JUDennikUspForm', 'Obrat', 'tmp_dennik.obrat', 'A'),
  ('TREP_JUDennikUspForm', 'Druh príjmu/výdavku', 'tmp_dennik.druh', 'A'),
  ('TREP_JUDennikUspForm', 'Daňový základ', 'tmp_dennik.dan', 'A'),
  ('TREP_JUDennikUspForm', 'Útvar', 'tmp_dennik.utvar_refer', 'A'),
  ('TREP_JUDennikUspForm', 'Príjem', 'tmp_dennik.prijem', 'N'),
  ('TREP_JUDennikUspForm', 'Výdaj', 'tmp_dennik.vydaj', 'N'),
  ('TREP_JUPrijmyForm', 'Doklad', 'tmp_rozpis.doklad', 'A'),
  ('TREP_JUPrijmyForm', 'Popis', 'tmp_rozpis.popis', 'A'),
  ('TREP_JUPrijmyForm', 'Útvar', 'tmp_rozpis.utvar_refer', 'A'),
  ('TREP_JUVydavkyForm', 'Doklad', 'tmp_rozpis.doklad', 'A'),
  ('TREP_JUVydavkyForm', 'Popis', 'tmp_rozpis.popis', 'A'),
  ('TREP_JUVydavkyForm', 'Útvar', 'tmp_rozpis.utvar_refer', 'A')
) AS v(form_name, vyraz_text, expression, typ)
WHERE NOT EXISTS (SELECT 1 FROM ksz.filter_report f WHERE f.form_name = v.form_name AND f.vyraz_text = v.vyraz_text);
