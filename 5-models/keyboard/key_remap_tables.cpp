/*
 * Builds the byte tables that turn a key's scan code, Shift and dead-key state into a character of
 * an 8-bit code page. The layouts are kept as readable UTF-8 rows, nine tables in two variants
 * each; the first request for one of them parses all eighteen into a shared static object. Two
 * keys have small constant tables of their own. The table code from 1 to 9 links the parts: it
 * picks the layout, the two-key table and the code page the bytes belong to, so a caller should
 * use the same code for all three.
 */
#include "5-models/keyboard/key_remap_tables.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "2-foundation/code_page.h"

namespace {

// Each plane is written as its four key rows in the order of the US key
// caps: the digit row (1 2 3 4 5 6 7 8 9 0 - =), the top row
// (Q W E R T Y U I O P [ ]), the home row (A S D F G H J K L ; ') and the
// bottom row (Z X C V B N M , . /). Keys are separated by one space; "[2]"
// and "[3]" are the dead-key bytes, "dq" the double quote. Characters are
// UTF-8 here and turned into the table's code page when first used.
using PlaneRows = const char* [4];

// clang-format off
// Table 1, the QWERTZ variant.
const PlaneRows kTable1Qwertz[8] = {
    {"+ ě š č ř ž ý á í é = [2]", "q w e r t z u i o p ú )", "a s d f g h j k l ů '", "y x c v b n m , . -"},
    {"1 2 3 4 5 6 7 8 9 0 % [3]", "Q W E R T Z U I O P / (", "A S D F G H J K L dq !", "Y X C V B N M ? : _"},
    {"! @ # $ % ^ & * ( ) ß [2]", "ą w é ŕ t z ú í ó ő ü ]", "á ś d ę g h ű ł ĺ ö ä", "ý ź ć v b ń m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Ą W É Ŕ T Z Ú Í Ó Ő Ü }", "Á Ś D Ę G H Ű Ł Ĺ Ö Ä", "Ý Ź Ć V B Ń M < > ?"},
    {"! @ # $ % ^ & * ( ) ß [2]", "q â ě ř ť ž ů î ô p [ ]", "ä š ď f ş ă j k ľ ; §", "y ż č v b ň m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q Â Ě Ř Ť Ž Ů Î Ô P { }", "Ä Š Ď F Ş Ă J K Ľ : dq", "Y Ż Č V B Ň M < > ?"},
    {"+ ě š č ř ž ý á í é = [2]", "q w ë r t z ü i ö p ú )", "ä s d f g h j k l ů '", "y x c v b n m , . -"},
    {"1 2 3 4 5 6 7 8 9 0 % [3]", "Q W Ë R T Z Ü I Ö P / (", "Ä S D F G H J K L dq !", "Y X C V B N M ? : _"},
};
// Table 1, the US-position variant.
const PlaneRows kTable1Us[8] = {
    {"+ ě š č ř ž ý á í é = [2]", "q w e r t y u i o p ú )", "a s d f g h j k l ů '", "z x c v b n m , . -"},
    {"1 2 3 4 5 6 7 8 9 0 % [3]", "Q W E R T Y U I O P / (", "A S D F G H J K L dq !", "Z X C V B N M ? : _"},
    {"! @ # $ % ^ & * ( ) ß [2]", "ą w é ŕ t ý ú í ó ő ü ]", "á ś d ę g h ű ł ĺ ö ä", "z ź ć v b ń m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Ą W É Ŕ T Ý Ú Í Ó Ő Ü }", "Á Ś D Ę G H Ű Ł Ĺ Ö Ä", "Z Ź Ć V B Ń M < > ?"},
    {"! @ # $ % ^ & * ( ) ß [2]", "q â ě ř ť y ů î ô p [ ]", "ä š ď f ş ă j k ľ ; §", "ž ż č v b ň m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q Â Ě Ř Ť Y Ů Î Ô P { }", "Ä Š Ď F Ş Ă J K Ľ : dq", "Ž Ż Č V B Ň M < > ?"},
    {"+ ě š č ř ž ý á í é = [2]", "q w ë r t y ü i ö p ú )", "ä s d f g h j k l ů '", "z x c v b n m , . -"},
    {"1 2 3 4 5 6 7 8 9 0 % [3]", "Q W Ë R T Y Ü I Ö P / (", "Ä S D F G H J K L dq !", "Z X C V B N M ? : _"},
};
// Table 2, the QWERTZ variant.
const PlaneRows kTable2Qwertz[8] = {
    {"+ ě š č ř ž ý á í é = [2]", "q w e r t z u i o p ú )", "a s d f g h j k l ů '", "y x c v b n m , . -"},
    {"1 2 3 4 5 6 7 8 9 0 % [3]", "Q W E R T Z U I O P / (", "A S D F G H J K L dq !", "Y X C V B N M ? : _"},
    {"! @ # $ % ^ & * ( ) = [2]", "q w é ŕ t z ú í ó p ú ]", "á s d f g h j k ĺ ů §", "ý x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W É Ŕ T Z Ú Í Ó P / }", "Á S D F G H J K Ĺ dq !", "Ý X C V B N M < > ?"},
    {"! @ # $ % ^ & * ( ) ß [2]", "q w ě ř ť ž ů i ô p [ ]", "a š ď f g h j k ľ ; §", "y x č v b ň m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W Ě Ř Ť Ž Ů I Ô P { }", "A Š Ď F G H J K Ľ : dq", "Y X Č V B Ň M < > ?"},
    {"+ ě š č ř ž ý á í é = [2]", "q w ë r t z ü i ö p ú )", "ä s d f g h j k l ů '", "y x c v b n m , . -"},
    {"1 2 3 4 5 6 7 8 9 0 % [3]", "Q W Ë R T Z Ü I Ö P / (", "Ä S D F G H J K L dq !", "Y X C V B N M ? : _"},
};
// Table 2, the US-position variant.
const PlaneRows kTable2Us[8] = {
    {"+ ě š č ř ž ý á í é = [2]", "q w e r t y u i o p ú )", "a s d f g h j k l ů '", "z x c v b n m , . -"},
    {"1 2 3 4 5 6 7 8 9 0 % [3]", "Q W E R T Y U I O P / (", "A S D F G H J K L dq !", "Z X C V B N M ? : _"},
    {"! @ # $ % ^ & * ( ) = [2]", "q w é ŕ t ý ú í ó p ú ]", "á s d f g h j k ĺ ů §", "z x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W É Ŕ T Ý Ú Í Ó P / }", "Á S D F G H J K Ĺ dq !", "Z X C V B N M < > ?"},
    {"! @ # $ % ^ & * ( ) ß [2]", "q w ě ř ť y ů i ô p [ ]", "a š ď f g h j k ľ ; §", "ž x č v b ň m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W Ě Ř Ť Y Ů I Ô P { }", "A Š Ď F G H J K Ľ : dq", "Ž X Č V B Ň M < > ?"},
    {"+ ě š č ř ž ý á í é = [2]", "q w ë r t y ü i ö p ú )", "ä s d f g h j k l ů '", "z x c v b n m , . -"},
    {"1 2 3 4 5 6 7 8 9 0 % [3]", "Q W Ë R T Y Ü I Ö P / (", "Ä S D F G H J K L dq !", "Z X C V B N M ? : _"},
};
// Table 3, the QWERTZ variant.
const PlaneRows kTable3Qwertz[8] = {
    {"+ ě š č ř ž ý á í é = [2]", "q w e r t z u i o p ú )", "a s d f g h j k l ů '", "y x c v b n m , . -"},
    {"+ Ě Š Č Ř Ž Ý Á Í É % [3]", "Q W E R T Z U I O P / (", "A S D F G H J K L dq !", "Y X C V B N M ? : _"},
    {"+ ě ş č ř ż ý ä ü ö ß [2]", "q w ę ŕ ţ ź ł í ó p ú )", "ą ś d f g h j k ĺ ů ß", "ý x ć v b ń µ < > /"},
    {"+ Ě Ş Č Ř Ż Ý Ä Ü Ö ß [3]", "Q W Ę Ŕ Ţ Ź Ł Í Ó P Ú (", "Ą Ś D F G H J K Ĺ Ů !", "Ý X Ć V B Ń M < > ?"},
    {"+ ˛ ł ˘ ř ž ý ă ű ő ‰ [2]", "q w ě ř ť ž ů î ô p [ ]", "â š ď f g h j k ľ ; §", "y x č v b ň m < > /"},
    {"+ @ # $ Ř ^ & Ă Ű Ő ‰ [3]", "Q W Ě Ř Ť Ž Ů Î Ô P { }", "Â Š Ď F G H J K Ľ : dq", "Y X Č V B Ň M < > ?"},
    {"+ ě š č ř ž ý á í é = [2]", "q w ë r t z ü i ö p ú )", "ä s d f g h j k l ů §", "y x c v b n m , . -"},
    {"+ Ě Š Č Ř Ž Ý Á Í É % [3]", "Q W Ë R T Z Ü I Ö P / (", "Ä S D F G H J K L dq !", "Y X C V B N M ? : _"},
};
// Table 3, the US-position variant.
const PlaneRows kTable3Us[8] = {
    {"+ ě š č ř ž ý á í é = [2]", "q w e r t y u i o p ú )", "a s d f g h j k l ů '", "z x c v b n m , . -"},
    {"+ Ě Š Č Ř Ž Ý Á Í É % [3]", "Q W E R T Y U I O P / (", "A S D F G H J K L dq !", "Z X C V B N M ? : _"},
    {"+ ě ş č ř ż ý ä ü ö ß [2]", "q w ę ŕ ţ ý ł í ó p ú )", "ą ś d f g h j k ĺ ů ß", "ź x ć v b ń µ < > /"},
    {"+ Ě Ş Č Ř Ż Ý Ä Ü Ö ß [3]", "Q W Ę Ŕ Ţ Ý Ł Í Ó P Ú (", "Ą Ś D F G H J K Ĺ Ů !", "Ź X Ć V B Ń M < > ?"},
    {"+ ˛ ł ˘ ř ž ý ă ű ő ‰ [2]", "q w ě ř ť y ů î ô p [ ]", "â š ď f g h j k ľ ; §", "z x č v b ň m < > /"},
    {"+ @ # $ Ř ^ & Ă Ű Ő ‰ [3]", "Q W Ě Ř Ť Y Ů Î Ô P { }", "Â Š Ď F G H J K Ľ : dq", "Z X Č V B Ň M < > ?"},
    {"+ ě š č ř ž ý á í é = [2]", "q w ë r t y ü i ö p ú )", "ä s d f g h j k l ů §", "z x c v b n m , . -"},
    {"+ Ě Š Č Ř Ž Ý Á Í É % [3]", "Q W Ë R T Y Ü I Ö P / (", "Ä S D F G H J K L dq !", "Z X C V B N M ? : _"},
};
// Table 4, the QWERTZ variant.
const PlaneRows kTable4Qwertz[8] = {
    {"1 2 3 4 5 6 7 8 9 0 - =", "q w e r t z u i o p [ ]", "a s d f g h j k l ; '", "y x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ +", "Q W E R T Z U I O P { }", "A S D F G H J K L : dq", "Y X C V B N M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 - =", "q w e r t z u i o p [ ]", "a s d f g h j k l ; '", "y x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ +", "Q W E R T Z U I O P { }", "A S D F G H J K L : dq", "Y X C V B N M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 - =", "q w e r t z u i o p [ ]", "a s d f g h j k l ; '", "y x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ +", "Q W E R T Z U I O P { }", "A S D F G H J K L : dq", "Y X C V B N M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 - =", "q w e r t z u i o p [ ]", "a s d f g h j k l ; '", "y x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ +", "Q W E R T Z U I O P { }", "A S D F G H J K L : dq", "Y X C V B N M < > ?"},
};
// Table 4, the US-position variant.
const PlaneRows kTable4Us[8] = {
    {"1 2 3 4 5 6 7 8 9 0 - =", "q w e r t y u i o p [ ]", "a s d f g h j k l ; '", "z x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ +", "Q W E R T Y U I O P { }", "A S D F G H J K L : dq", "Z X C V B N M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 - =", "q w e r t y u i o p [ ]", "a s d f g h j k l ; '", "z x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ +", "Q W E R T Y U I O P { }", "A S D F G H J K L : dq", "Z X C V B N M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 - =", "q w e r t y u i o p [ ]", "a s d f g h j k l ; '", "z x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ +", "Q W E R T Y U I O P { }", "A S D F G H J K L : dq", "Z X C V B N M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 - =", "q w e r t y u i o p [ ]", "a s d f g h j k l ; '", "z x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ +", "Q W E R T Y U I O P { }", "A S D F G H J K L : dq", "Z X C V B N M < > ?"},
};
// Table 5, the QWERTZ variant.
const PlaneRows kTable5Qwertz[8] = {
    {"1 2 3 4 5 6 7 8 9 0 ß [2]", "q w e r t z u i o p ü ]", "a s d f g h j k l ö ä", "y x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W E R T Z U I O P Ü }", "A S D F G H J K L Ö Ä", "Y X C V B N M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 - [2]", "q w é ŕ t z ú í ó p [ ]", "á s d f g h j k ĺ ; '", "y x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W É Ŕ T Z Ú Í Ó P { }", "Á S D F G H J K Ĺ : dq", "Y X C V B N M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 - [2]", "q w ě ř ť ž ů i ô p [ ]", "ä š ď f g h j k ľ ; '", "y x č v b ň m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W Ě Ř Ť Ž Ů I Ô P { }", "Ä Š Ď F G H J K Ľ : dq", "Y X Č V B Ň M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 ß [2]", "q w e r t z u i o p ü ]", "a s d f g h j k l ö ä", "y x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W E R T Z U I O P Ü }", "A S D F G H J K L Ö Ä", "Y X C V B N M < > ?"},
};
// Table 5, the US-position variant.
const PlaneRows kTable5Us[8] = {
    {"1 2 3 4 5 6 7 8 9 0 ß [2]", "q w e r t y u i o p ü ]", "a s d f g h j k l ö ä", "z x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W E R T Y U I O P Ü }", "A S D F G H J K L Ö Ä", "Z X C V B N M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 - [2]", "q w é ŕ t ý ú í ó p [ ]", "á s d f g h j k ĺ ; '", "z x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W É Ŕ T Ý Ú Í Ó P { }", "Á S D F G H J K Ĺ : dq", "Z X C V B N M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 - [2]", "q w ě ř ť y ů i ô p [ ]", "ä š ď f g h j k ľ ; '", "ž x č v b ň m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W Ě Ř Ť Y Ů I Ô P { }", "Ä Š Ď F G H J K Ľ : dq", "Ž X Č V B Ň M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 ß [2]", "q w e r t y u i o p ü ]", "a s d f g h j k l ö ä", "z x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W E R T Y U I O P Ü }", "A S D F G H J K L Ö Ä", "Z X C V B N M < > ?"},
};
// Table 6, the QWERTZ variant.
const PlaneRows kTable6Qwertz[8] = {
    {"¡ è ù ò ï à ì á í é - [2]", "q w e r t z u i o p [ ]", "a s d f g h j k l ; '", "y x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W E R T Z U I O P { }", "A S D F G H J K L : dq", "Y X C V B N M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 ß [2]", "å w é è t z ú í ó ò ü ë", "á à d f æ h ù ì ï ö ä", "ÿ x ç v b n µ , . ¿"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Å W É È T Z Ú Í Ó Ò Ü Ë", "Á À D F Æ H Ù Ì Ï Ö Ä", "Ÿ X Ç V B N M < > º"},
    {"1 2 3 4 5 6 7 8 9 0 ß [2]", "q w ê œ t z û î ô õ ƒ £", "â ã ð f g h j ø ¥ ; '", "y x ç v b ñ m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W Ê Œ T Z Û Î Ô Õ { }", "Â Ã Ð F G H J Ø £ : dq", "Y X Ç V B Ñ M < > ?"},
    {"¡ è ù ò ï à ì á í é - [2]", "q w e r t z u i o p [ ]", "a s d f g h j k l ; '", "y x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W E R T Z U I O P { }", "A S D F G H J K L : dq", "Y X C V B N M < > ?"},
};
// Table 6, the US-position variant.
const PlaneRows kTable6Us[8] = {
    {"¡ è ù ò ï à ì á í é - [2]", "q w e r t y u i o p [ ]", "a s d f g h j k l ; '", "z x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W E R T Y U I O P { }", "A S D F G H J K L : dq", "Z X C V B N M < > ?"},
    {"1 2 3 4 5 6 7 8 9 0 ß [2]", "å w é è t ÿ ú í ó ò ü ë", "á à d f æ h ù ì ï ö ä", "z x ç v b n µ , . ¿"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Å W É È T Ÿ Ú Í Ó Ò Ü Ë", "Á À D F Æ H Ù Ì Ï Ö Ä", "Z X Ç V B N M < > º"},
    {"1 2 3 4 5 6 7 8 9 0 ß [2]", "q w ê œ t y û î ô õ ƒ £", "â ã ð f g h j ø ¥ ; '", "z x ç v b ñ m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W Ê Œ T Y Û Î Ô Õ { }", "Â Ã Ð F G H J Ø £ : dq", "Z X Ç V B Ñ M < > ?"},
    {"¡ è ù ò ï à ì á í é - [2]", "q w e r t y u i o p [ ]", "a s d f g h j k l ; '", "z x c v b n m , . /"},
    {"! @ # $ % ^ & * ( ) _ [3]", "Q W E R T Y U I O P { }", "A S D F G H J K L : dq", "Z X C V B N M < > ?"},
};
// Table 7, the QWERTZ variant.
const PlaneRows kTable7Qwertz[8] = {
    {"+ ë 3 ä ö ü ź á í é = [2]", "q w e r t z u i o p ú )", "a s d f g h j k l ó '", "y x c v b n m , . -"},
    {"+ Ë # Ä Ö Ü Ź Á Í É % [3]", "Q W E R T Z U I O P / (", "A S D F G H J K L dq !", "Y X C V B N M ? : _"},
    {"+ ř 3 ä ö ü ć ĺ ď ś ß [2]", "q w č r t z ů ě ň p ú )", "ŕ s d f g h j k l ó ß", "y x ć v b n µ , . -"},
    {"+ Ř # Ä Ö Ü Ć Ĺ Ď Ś ß [3]", "Q W Č R T Z Ů Ě Ň P Ú (", "Ŕ S D F G H J K L Ó ˇ", "Y X Ć V B N M ż : _"},
    {"+ ˛ ł ˘ ö ü ź ă í ő = [2]", "q w ę r t z ű î ô p [ ]", "â s d f g h j k l ó §", "y x ç v b ń m < > -"},
    {"+ @ # $ Ö ^ & Ă Í Ő ‰ [3]", "Q W Ę R T Z Ű Î Ô P { }", "Â S D F G H J K Ł dq !", "Ą X Ç V B Ń M < > _"},
    {"+ ë 3 ä ö ü ź á í é = [2]", "q w ë r t z ü i ö p ú )", "ä s d f g h j k l ó §", "y x c v b n m , . -"},
    {"+ Ë # Ä Ö Ü Ź Á Í É % [3]", "Q W Ë R T Z Ü I Ö P / (", "Ä S D F G H J K L dq !", "Y X C V B N M ? : _"},
};
// Table 7, the US-position variant.
const PlaneRows kTable7Us[8] = {
    {"+ ë 3 ä ö ü ź á í é = [2]", "q w e r t y u i o p ú )", "a s d f g h j k l ó '", "z x c v b n m , . -"},
    {"+ Ë # Ä Ö Ü Ź Á Í É % [3]", "Q W E R T Y U I O P / (", "A S D F G H J K L dq !", "Z X C V B N M ? : _"},
    {"+ ř 3 ä ö ü ź ć ď ś ß [2]", "q w č r t y ů ě ň p ú )", "ŕ s d f g h j k l ó ß", "z x ć v b n m , . -"},
    {"+ Ř # Ä Ö Ü Ź Ć Ď Ś ß [3]", "Q W Č R T Y Ů Ě Ň P Ú (", "Ŕ S D F G H J K L Ó ˇ", "Z X Ć V B N M ż : _"},
    {"+ ˛ ł ˘ ö ü ź ă í ő = [2]", "q w ę r t y ű î ô p [ ]", "â s d f g h j k l ó §", "z x ç v b ń µ < > -"},
    {"+ @ # $ Ö ^ & Ă Í Ő ‰ [3]", "Q W Ę R T Y Ű Î Ô P { }", "Â S D F G H J K Ł dq !", "Ą X Ç V B Ń M < > _"},
    {"+ ë 3 ä ö ü ź á í é = [2]", "q w ë r t y ü i ö p ú )", "ä s d f g h j k l ó §", "z x c v b n m , . -"},
    {"+ Ë # Ä Ö Ü Ź Á Í É % [3]", "Q W Ë R T Y Ü I Ö P / (", "Ä S D F G H J K L dq !", "Z X C V B N M ? : _"},
};
// Table 8, the QWERTZ variant.
const PlaneRows kTable8Qwertz[8] = {
    {"\\ ъ ш ч щ ж dq ё $ = % '", "+ ю е р т з у и о п э )", "а с д ф г х й к л ь ;", "ы я ц в б н м , . -"},
    {"& 2 Ш Ч Щ Ж 4 5 6 7 8 9", "1 Ю Е Р Т З У И О П Э (", "А С Д Ф Г Х Й К Л Ь :", "Ы Я Ц В Б Н М ? ! /"},
    {"\\ ъ ш ч щ ж dq ё $ = % '", "+ ю е р т з у и о п э )", "а с д ф г х й к л ь ;", "ы я ц в б н м , . -"},
    {"& 2 Ш Ч Щ Ж 4 5 6 7 8 9", "1 Ю Е Р Т З У И О П Э (", "А С Д Ф Г Х Й К Л Ь :", "Ы Я Ц В Б Н М ? ! /"},
    {"\\ ъ ш ч щ ж dq ё $ = % '", "+ ю е р т з у и о п э )", "а с д ф г х й к л ь ;", "ы я ц в б н м , . -"},
    {"& 2 Ш Ч Щ Ж 4 5 6 7 8 9", "1 Ю Е Р Т З У И О П Э (", "А С Д Ф Г Х Й К Л Ь :", "Ы Я Ц В Б Н М ? ! /"},
    {"\\ ъ ш ч щ ж dq ё $ = % '", "+ ю е р т з у и о п э )", "а с д ф г х й к л ь ;", "ы я ц в б н м , . -"},
    {"& 2 Ш Ч Щ Ж 4 5 6 7 8 9", "1 Ю Е Р Т З У И О П Э (", "А С Д Ф Г Х Й К Л Ь :", "Ы Я Ц В Б Н М ? ! /"},
};
// Table 8, the US-position variant.
const PlaneRows kTable8Us[8] = {
    {"\\ ъ ш ч щ ж dq ё $ = % '", "+ ю е р т ы у и о п э )", "а с д ф г х й к л ь ;", "з я ц в б н м , . -"},
    {"& 2 Ш Ч Щ Ж 4 5 6 7 8 9", "1 Ю Е Р Т Ы У И О П Э (", "А С Д Ф Г Х Й К Л Ь :", "З Я Ц В Б Н М ? ! /"},
    {"\\ ъ ш ч щ ж dq ё $ = % '", "+ ю е р т ы у и о п э )", "а с д ф г х й к л ь ;", "з я ц в б н м , . -"},
    {"& 2 Ш Ч Щ Ж 4 5 6 7 8 9", "1 Ю Е Р Т Ы У И О П Э (", "А С Д Ф Г Х Й К Л Ь :", "З Я Ц В Б Н М ? ! /"},
    {"\\ ъ ш ч щ ж dq ё $ = % '", "+ ю е р т ы у и о п э )", "а с д ф г х й к л ь ;", "з я ц в б н м , . -"},
    {"& 2 Ш Ч Щ Ж 4 5 6 7 8 9", "1 Ю Е Р Т Ы У И О П Э (", "А С Д Ф Г Х Й К Л Ь :", "З Я Ц В Б Н М ? ! /"},
    {"\\ ъ ш ч щ ж dq ё $ = % '", "+ ю е р т ы у и о п э )", "а с д ф г х й к л ь ;", "з я ц в б н м , . -"},
    {"& 2 Ш Ч Щ Ж 4 5 6 7 8 9", "1 Ю Е Р Т Ы У И О П Э (", "А С Д Ф Г Х Й К Л Ь :", "З Я Ц В Б Н М ? ! /"},
};
// Table 9, the QWERTZ variant.
const PlaneRows kTable9Qwertz[8] = {
    {"1 2 3 4 5 6 7 8 9 0 - =", "й ц у к е н г ш щ з х ъ", "ф ы в а п р о л д ж э", "я ч с м и т ь б ю ."},
    {"! dq № ; % : ? * ( ) _ +", "Й Ц У К Е Н Г Ш Щ З Х Ъ", "Ф Ы В А П Р О Л Д Ж Э", "Я Ч С М И Т Ь Б Ю ,"},
    {"1 2 3 4 5 6 7 8 9 0 - =", "й ц у к е н г ш щ з х ъ", "ф ы в а п р о л д ж э", "я ч с м и т ь б ю ."},
    {"! dq № ; % : ? * ( ) _ +", "Й Ц У К Е Н Г Ш Щ З Х Ъ", "Ф Ы В А П Р О Л Д Ж Э", "Я Ч С М И Т Ь Б Ю ,"},
    {"1 2 3 4 5 6 7 8 9 0 - =", "й ц у к е н г ш щ з х ъ", "ф ы в а п р о л д ж э", "я ч с м и т ь б ю ."},
    {"! dq № ; % : ? * ( ) _ +", "Й Ц У К Е Н Г Ш Щ З Х Ъ", "Ф Ы В А П Р О Л Д Ж Э", "Я Ч С М И Т Ь Б Ю ,"},
    {"1 2 3 4 5 6 7 8 9 0 - =", "й ц у к е н г ш щ з х ъ", "ф ы в а п р о л д ж э", "я ч с м и т ь б ю ."},
    {"! dq № ; % : ? * ( ) _ +", "Й Ц У К Е Н Г Ш Щ З Х Ъ", "Ф Ы В А П Р О Л Д Ж Э", "Я Ч С М И Т Ь Б Ю ,"},
};
// Table 9, the US-position variant.
const PlaneRows kTable9Us[8] = {
    {"1 2 3 4 5 6 7 8 9 0 - =", "й ц у к е н г ш щ з х ъ", "ф ы в а п р о л д ж э", "я ч с м и т ь б ю ."},
    {"! dq № ; % : ? * ( ) _ +", "Й Ц У К Е Н Г Ш Щ З Х Ъ", "Ф Ы В А П Р О Л Д Ж Э", "Я Ч С М И Т Ь Б Ю ,"},
    {"1 2 3 4 5 6 7 8 9 0 - =", "й ц у к е н г ш щ з х ъ", "ф ы в а п р о л д ж э", "я ч с м и т ь б ю ."},
    {"! dq № ; % : ? * ( ) _ +", "Й Ц У К Е Н Г Ш Щ З Х Ъ", "Ф Ы В А П Р О Л Д Ж Э", "Я Ч С М И Т Ь Б Ю ,"},
    {"1 2 3 4 5 6 7 8 9 0 - =", "й ц у к е н г ш щ з х ъ", "ф ы в а п р о л д ж э", "я ч с м и т ь б ю ."},
    {"! dq № ; % : ? * ( ) _ +", "Й Ц У К Е Н Г Ш Щ З Х Ъ", "Ф Ы В А П Р О Л Д Ж Э", "Я Ч С М И Т Ь Б Ю ,"},
    {"1 2 3 4 5 6 7 8 9 0 - =", "й ц у к е н г ш щ з х ъ", "ф ы в а п р о л д ж э", "я ч с м и т ь б ю ."},
    {"! dq № ; % : ? * ( ) _ +", "Й Ц У К Е Н Г Ш Щ З Х Ъ", "Ф Ы В А П Р О Л Д Ж Э", "Я Ч С М И Т Ь Б Ю ,"},
};
// clang-format on

// The scan codes of the four rows' first keys.
constexpr int kRowStart[4] = {2, 16, 30, 44};
// How many keys each row covers, 45 in all. With the starts above, the rows take scan codes 2-13,
// 16-27, 30-40 and 44-53. BuildTable refuses a row with another count of tokens, since one missing
// token would shift the keys after it.
constexpr int kRowLength[4] = {12, 12, 11, 10};

// Where one table comes from. The two pointers each refer to the first of eight planes; the array
// length is lost on the way, so BuildTable relies on kRemapPlanes being no more than 8. The code
// page belongs to both variants, and the characters in their rows have to exist in it.
struct TableSource {
  const PlaneRows* qwertz;
  const PlaneRows* us;
  const char* codePage;
};

// In order of the table code, entry 0 being table 1. Moving an entry changes what a code means and
// breaks the match with TwoKeyTableFor, which tests the same codes by number. The code pages
// follow the letters: table 6 has å and œ from CP1252, tables 8 and 9 are Cyrillic. Tables 4, 8
// and 9 repeat one pair of planes for all four states and have no dead key in their rows.
constexpr TableSource kSources[9] = {
    {kTable1Qwertz, kTable1Us, "CP1250"}, {kTable2Qwertz, kTable2Us, "CP1250"},
    {kTable3Qwertz, kTable3Us, "CP1250"}, {kTable4Qwertz, kTable4Us, "CP1250"},
    {kTable5Qwertz, kTable5Us, "CP1250"}, {kTable6Qwertz, kTable6Us, "CP1252"},
    {kTable7Qwertz, kTable7Us, "CP1250"}, {kTable8Qwertz, kTable8Us, "CP1251"},
    {kTable9Qwertz, kTable9Us, "CP1251"},
};

// Turns one token of a row into the byte stored for its key. The named tokens are compared whole
// and before the conversion, as they are longer than one character; a lone [ therefore stays an
// ordinary bracket. Anything else must give exactly one byte: ě is two bytes in UTF-8 but 0xEC in
// CP1250.
uint8_t KeyByte(std::string_view token, const char* codePage) {
  // In the rows these two stand at the last key of the digit row, scan code 13: [2] in the planes
  // without Shift and [3] in those with it.
  if (token == "[2]") return kDeadKeyAny;
  if (token == "[3]") return kDeadKeyCaron;
  if (token == "dq") return '"';
  const std::string bytes = Utf8ToCodePage(token, codePage);
  // Catches two characters run together by a missing space. The exception passes through
  // BuildTable and out of the first request for a table, so a typo in the rows shows at once,
  // whichever table was asked for.
  if (bytes.size() != 1) throw std::logic_error("key remap table: not one character: " + std::string(token));
  return static_cast<uint8_t>(bytes[0]);
}

// Fills one table by walking each row of each plane from left to right. The planes come in pairs,
// without and with Shift, as those of the two-key tables do, so the odd ones hold the capitals. A
// row that does not match kRowLength ends the build with std::logic_error instead of leaving a
// table with keys out of place.
RemapTable BuildTable(const PlaneRows* planes, const char* codePage, bool semicolonOnShift) {
  // The braces give the slots of keys outside the rows a defined value; the loops below write only
  // the 45 keys of the rows and, where asked for, the semicolon.
  RemapTable table{};
  for (int plane = 0; plane < kRemapPlanes; ++plane) {
    for (int row = 0; row < 4; ++row) {
      // The views point into string literals, so cutting off tokens copies nothing and no view can
      // outlive its text.
      std::string_view keys = planes[plane][row];
      int column = 0;
      while (!keys.empty()) {
        const size_t space = keys.find(' ');
        // For the last token find returns npos, and substr then takes all that is left. The step
        // to the next token has to test for npos itself: npos + 1 wraps to 0, which would start
        // the row over and end in the "row too long" error.
        const std::string_view token = keys.substr(0, space);
        // Tested before the store, as an extra token would otherwise land beyond its row: a 13th
        // one in the digit row would go to the slot of scan code 14.
        if (column >= kRowLength[row]) throw std::logic_error("key remap table: row too long");
        // The slot is the scan code less one. In the top row of table 1, z is the sixth token of
        // the QWERTZ variant, so column 5 gives 16 + 5 - 1 = 20, the slot of scan code 21; the
        // US-position variant has y there.
        table.planes[plane][kRowStart[row] + column - 1] = KeyByte(token, codePage);
        ++column;
        keys = space == std::string_view::npos ? std::string_view() : keys.substr(space + 1);
      }
      if (column != kRowLength[row]) throw std::logic_error("key remap table: row too short");
    }
    // The key above Enter, which the two-key table serves first.
    if (semicolonOnShift && plane % 2 == 1) table.planes[plane][kTwoKeySecond - 1] = ';';
  }
  return table;
}

// Holds both variants of the nine tables, each at its table code less one. The constructor does
// all the parsing, so an object that exists is complete: a malformed row throws out of it and
// leaves none behind.
struct AllTables {
  std::array<RemapTable, 9> qwertz, us;
  AllTables() {
    for (int i = 0; i < 9; ++i) {
      // TwoKeyTableFor gives the A table to codes 1 to 3 and also to 7, but table 7 does not get
      // the semicolon on Shift.
      const bool semicolon = i < 3;  // tables 1-3
      qwertz[i] = BuildTable(kSources[i].qwertz, kSources[i].codePage, semicolon);
      us[i] = BuildTable(kSources[i].us, kSources[i].codePage, semicolon);
    }
  }
};

// The tables are built on the first call, not at program start; if several threads arrive
// together, the language lets one build while the others wait. Should the constructor throw, the
// static stays unbuilt and the next call tries again. The object then lives until the program
// exits and is const, so reading it needs no lock.
const AllTables& Tables() {
  static const AllTables tables;
  return tables;
}

// Planes 0-7 of the two keys: no dead key, then states 1, 2 and 3, each
// without and with Shift.
constexpr uint8_t kGrave = '`', kTilde = '~', kDegree = 0xB0;
// Each pair is the first key, then the second. The plane is twice the state plus one for Shift:
// state 3 with Shift is plane 7, a tilde and an apostrophe. The second key is a dead key in planes
// 0 and 6 only. This table goes with codes 1 to 3 and 7, all in CP1250, where 0xB0 is the degree
// sign.
constexpr TwoKeyTable kTwoKeyA = {{{';', kTwoKeyDead}, {kDegree, '\''}, {kGrave, '\\'}, {kTilde, '|'},
                                   {kGrave, '\\'}, {kTilde, '|'}, {kGrave, kTwoKeyDead}, {kTilde, '\''}}};
// The same two pairs in all states, so a pending dead key changes nothing here. The four
// characters are ASCII, which lets one table serve codes 4 and 5 in CP1250 as well as code 6 in
// CP1252.
constexpr TwoKeyTable kTwoKeyB = {{{kGrave, '\\'}, {kTilde, '|'}, {kGrave, '\\'}, {kTilde, '|'},
                                   {kGrave, '\\'}, {kTilde, '|'}, {kGrave, '\\'}, {kTilde, '|'}}};
// Code page 1251 small and capital io on the first key.
constexpr TwoKeyTable kTwoKeyC = {{{0xB8, '\\'}, {0xA8, '/'}, {0xB8, '\\'}, {0xA8, '/'},
                                   {0xB8, '\\'}, {0xA8, '/'}, {0xB8, '\\'}, {0xA8, '/'}}};

}  // namespace

// Returns a reference into the shared static tables, so after the first call it costs little more
// than an index. The first call parses all the rows and may throw std::logic_error.
const RemapTable& GetRemapTable(int code, bool usPositions) {
  // This fallback has to stay in step with TwoKeyTableFor and RemapTableCodePage: for a code out
  // of range they answer with the A table and CP1250, the ones that belong to table 2.
  if (code < 1 || code > 9) code = 2;
  // In the plain planes of tables 1 to 7 the flag decides which of y and z sits on scan code 21
  // and which on 44; in table 8 it does the same for ы and з. Table 9 has equal rows in both
  // variants, so there it makes no difference.
  return usPositions ? Tables().us[code - 1] : Tables().qwertz[code - 1];
}

// Picks a two-key table by its letter. The match is exact, so 'A', a lower-case 'b' and any other
// character give the A table; there is no result that means failure.
const TwoKeyTable& GetTwoKeyTable(char which) {
  switch (which) {
    case 'B':
      return kTwoKeyB;
    case 'C':
      return kTwoKeyC;
    default:
      return kTwoKeyA;
  }
}

// Picks the two-key table that goes with a remap table. Code 7 is in neither range and gets the A
// table, as do 1 to 3 and codes outside 1 to 9. The C table may go only with codes 8 and 9,
// because its bytes are CP1251: in CP1250, 0xB8 and 0xA8 are a cedilla and a diaeresis.
const TwoKeyTable& TwoKeyTableFor(int code) {
  if (code >= 4 && code <= 6) return kTwoKeyB;
  if (code == 8 || code == 9) return kTwoKeyC;
  return kTwoKeyA;
}

// The range is tested before the index is formed, so code 0 does not read entry -1. The result is
// a string literal, never null and not to be freed. A byte from a remap table has no meaning
// without this name: 0xE8 is č in CP1250 (tables 1 to 5 and 7), è in CP1252 (table 6) and и in
// CP1251 (tables 8 and 9).
const char* RemapTableCodePage(int code) {
  return code >= 1 && code <= 9 ? kSources[code - 1].codePage : "CP1250";
}
