-- The global parameters every client database holds. The client wizard then sets
-- the first year, the backup time and the chosen modules.
INSERT INTO ksz.global_param (param_name, param_value) VALUES
  ('uctovny_rok', ''),
  ('verzia_klienta', '2.65.18'),
  ('nazov_utvaru', 'Útvar'),
  ('datum_zalohy', ''),
  ('dph_rucne', '00000000000'),
  ('mzdy_installed', '0'),
  ('sklad_installed', '0'),
  ('pu_installed', '0'),
  ('ju_installed', '0'),
  ('hlavna_mena', 'EUR');
