#!/usr/bin/env bash
# tests/fuzz/make_rt_seeds.sh OUT_DIR - seeds of the run-time fuzzers, one folder per target
# (rt_fmt, rt_list, rt_namelist, rt_unf), built from the layouts their sources describe.
set -euo pipefail
out=${1:?usage: make_rt_seeds.sh OUT_DIR}
mkdir -p "$out"/{rt_fmt,rt_list,rt_namelist,rt_unf}
n=0
seed() {  # seed TARGET HEADER TEXT (both with printf %b escapes: \\0 NUL, \\n, \\xHH)
  printf '%b%b' "$2" "$3" > "$out/$1/s$n"
  n=$((n + 1))
}
# rt_fmt: mode byte (mode + 4 * (RECL - 1)), item count, (type, length) pairs, FORMAT, NUL, records.
# Item types index rt_convs: 0 %C, 3 %ht, 8 %ld, 9 %Ld, 10 %f, 11 %lf, 13 %z, 15 %Ald, 19 %AC.
for mode in 0 1 2 3; do
  m=$(printf '%03o' $((mode + 4 * 9)))
  seed rt_fmt "\\$m\\003\\010\\000\\013\\000\\000\\005" "(I5,F8.3,A5)\\0   12  1.5e2 hello\\n  -3   0.25 world"
  seed rt_fmt "\\$m\\004\\017\\002\\012\\000\\003\\000\\015\\000" "(BZ,3I3/2PE10.3,L2,2F5.1)\\0 1 2 3\\n  1.5E+01 T  1.5 -2.5"
  seed rt_fmt "\\$m\\002\\023\\003\\011\\000" "(T5,A2,TL3,A2,TR1,A1,2X,O4,:,Z4)\\0abcdefghijk 0777 ffff"
  seed rt_fmt "\\$m\\003\\010\\000\\010\\000\\010\\000" "(I2,(B8,G10.3E2,D9.2))\\0 1101010101.5 1.0D0"
  seed rt_fmt "\\$m\\002\\000\\007\\010\\000" "('x',SP,A7,SS,I3,BN,S,/)\\0abc\\n  7"
  seed rt_fmt "\\$m\\005\\010\\000\\010\\000\\010\\000\\010\\000\\010\\000" "(I3/(2I2))\\0  1\\n 2 3\\n 4 5"
  seed rt_fmt "\\$m\\003\\013\\000\\013\\000\\013\\000" "(2P,F8.2,-1PE10.2,0PD10.3)\\0   12.5  1.5E+01  2.000D0"
  seed rt_fmt "\\$m\\003\\010\\000\\010\\000\\012\\000" "(BN,I5,BZ,I5,F6.1)\\0 1 2  1 2  1 5 "
  seed rt_fmt "\\$m\\003\\010\\000\\000\\003\\010\\000" "(3Habc,T20,I2,TL30,A3,Q,I4/I4)\\0xyz 123456789012345678 42\\n  99"
  seed rt_fmt "\\$m\\002\\021\\003\\022\\002" "(2(I3,:,1X),EN10.3,ES9.2,E12.4E3,G8.2E1)\\0  1   2 3.0E+00  1.5E-1"
done
# rt_list: mode byte (odd: a string, even: a file), item count, (type, length) pairs, text.
for mode in 0 1; do
  m=$(printf '%03o' $mode)
  seed rt_list "\\$m\\005\\010\\000\\013\\000\\000\\005\\015\\000\\002\\000" "3*, 'it''s' (1.5,-2) .TRUE."
  seed rt_list "\\$m\\004\\017\\003\\020\\002\\023\\001\\001\\004" "1 2 2*3, 4.5D0 6 \"ab\" 'cd' xyz /"
  seed rt_list "\\$m\\003\\011\\000\\014\\000\\016\\000" "  -7 ,\\n 2*1.0E300 (0.5 , \\n 1) ,,"
  seed rt_list "\\$m\\005\\015\\000\\023\\002\\024\\003\\025\\001\\026\\004" "2*(1,2) 3*'ab' , , 1*/ 5"
  seed rt_list "\\$m\\004\\001\\006\\010\\000\\002\\000\\012\\000" "'multi\\nline' 1.5e 7, .fxx 2*"
done
# rt_namelist: the text.
seed rt_namelist "" "junk\\n &grp k=7, ia(2)=5, r=2*9.0 c='xy' ! note\\n l=.true. z=(1,2) m(2,1)=5, 6 b(0,1)=3 e(1,1:2,2)=1 2 /\\n&two zz=(1,2),(3,4) e=8*1.5 &end"
seed rt_namelist "" "\$grp ca(2)(2:3)='zz' l1=T,F l8=F q=-99999999999 x=1.5Q0 by=1 2 h=3 d=1d300 \$end\\n\$grp /"
# rt_unf: mode byte (odd: direct; RECL - 1 = bits 1-5), item count, (type, length) pairs, file.
for mode in 0 1 16 17; do
  m=$(printf '%03o' $mode)
  seed rt_unf "\\$m\\003\\002\\000\\005\\000\\011\\005" "\\x0c\\x00\\x00\\x00\\x01\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\xf8\\x3f\\x0c\\x00\\x00\\x00"
  seed rt_unf "\\$m\\002\\012\\004\\001\\000" "\\x07\\x00\\x00\\x00abcdefg\\x07\\x00\\x00\\x00\\x02\\x00\\x00\\x00\\x05\\x00\\x02\\x00\\x00\\x00"
done

echo "$n seeds in $out"
