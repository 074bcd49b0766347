/*
 * Defines the captions, OK texts and line arrays declared in info_texts.h. Each line array is
 * indexed like the control array it fills, so entry i becomes label i of its window. The windows'
 * load functions read these arrays with fixed loop bounds, so an array's size and its loop must
 * change together.
 */
#include "ui/info/info_texts.h"

const char* const kSiyoufCaption = "ﾀｰｳﾞｨｸｽ ｼﾐｭﾚｰｼｮﾝ  の使い方";
const char* const kSiyoufOk = "OK!";

const char* const kSetumeifCaption = "ﾀｰｳﾞｨｸｽについて";
// setumeif and salesf use the full-width OK text; siyouf and versionf use the half-width "OK!".
const char* const kSetumeifOk = "ＯＫ！";

const char* const kVersionfCaption = "ﾀｰｳﾞｨｸｽ  ﾊﾞｰｼﾞｮﾝ情報";
const char* const kVersionText = "Ver1.2";
const char* const kVersionfOk = "OK!";

const char* const kSalesfCaption = "作者ソフト紹介";
const char* const kSalesfOk = "ＯＫ！";

// Read by siyouf_Load's loop of exactly 20 lines, placed top to bottom at 16-pixel steps.
const std::array<const char*, 20> kSiyoufLines = {
    "１．ﾒﾆｭｰ構成",
    "　　実行(G)　…前提(Z)､ｽﾀｰﾄ(S)､ﾘｾｯﾄ(R)､終了(Q)",
    "　　ﾃﾞｼﾞﾀﾙ(D)…表示(O)､非表示(C)",
    "　　累計(K)　…表示(O)､非表示(C)",
    "　　履歴(R)  …表示(O)､非表示(C)",
    "　　ﾍﾙﾌﾟ(H)  …ﾍﾙﾌﾟ(H) ､使い方(T)､ﾀｰｳﾞｨｸｽについて(P)､作者ｿﾌﾄ紹介(E)、ﾊﾞｰｼﾞｮﾝ情報(A)",
    "２．実行方法",
    "　　まず前提を入力しスタートをクリックするとシミュレーションが開始されます。",
    "　　デジタル画面下のグラフは青線が一日の収支状況、赤線が日別の収支状況です。",
    "　　シミュレーションを最初からやり直す場合は実行メニューのリセットをクリックします。",
    "　　終了する場合は実行メニューの終了をクリックします。",
    "３．デジタル表示",
    "　　デジタル表示を非表示にするとデジタルが停止しシミュレーションが高速で実行出来ます。",
    "　　標準は表示になっています。",
    "４．累計表示",
    "　　累計表示を表示にすると前日までのシミュレーション結果が表示されます。",
    "　　標準は非表示になっています。",
    "５．履歴表示",
    "　　履歴表示を表示にすると日別の大当り状況（大当りリスト・グラフ）が再現出来ます。",
    "　　標準は非表示になっています。",
};

// Read by setumeif_Load's loop of exactly 13 lines.
const std::array<const char*, 13> kSetumeiLines = {
    "１．ターヴィクスについて",
    "　　　ＶＯＲＮＥＫ社のＣＲルミナ機",
    "２．基本仕様",
    "　　　大当たり確率…通常　３３１．５分の１",
    "　　　　　　　　　　　　　確変 　５５．１分の１",
    "　　　賞球数…………５＆１５",
    "　　　大当り出玉……２，３００個",
    "　　　確変突入率……４分の１",
    "　　　　　　　　　　　　　２ライン以上又は",
    "　　　　　　　　　　　　　オールフルーツで突入",
    "　　　確変継続回数…２回継続タイプ",
    "　　　　　　　　　　　　　但し最高継続回数９回",
    "　　　　　　　　　　　　　　（リミッター付）",
};

// The second line is indented with ASCII spaces, not the ideographic spaces the other arrays use.
const std::array<const char*, 2> kLabelVerLines = {
    "ﾀｰｳﾞｨｸｽ ｼﾐｭﾚｰｼｮﾝ",
    "                  for  Windows95",
};

// The programs and places named here are the author's own inventions.
const std::array<const char*, 15> kSalesLines = {
    "１．デジパチ夜話シリーズ",
    "　①デジパチ夜話　第一夜「カルデラ」",
    "　　掲載場所：こもれびネット　遊技フォーラム　ＬＩＢ３　＃１２４",
    "　　内　　　容：ＣＲカルデラ機のシミュレーション",
    "　②デジパチ夜話　第二夜「フェンネル」",
    "　　掲載場所：こもれびネット　遊技フォーラム　ＬＩＢ３　＃２０７",
    "　　内　　　容：ＣＲフェンネル機のシミュレーション",
    "　③デジパチ夜話　第三夜「ターヴィクス」",
    "　　掲載場所：こもれびネット　遊技フォーラム　ＬＩＢ３　＃３１５",
    "　　内　　　容：ＣＲルミナ機のシミュレーション（本ソフト）",
    "２．自転車走行記録帳「ケイデンス日誌」",
    "　週末の峠越えを記録したくて作りました。",
    "　　掲載場所：こもれびネット　趣味フォーラム　ＬＩＢ５　Ｖｅｒ２．１",
    "     内　　　容：走行距離・時間・平均速度の記録と集計",
    "（作者ソフト紹介）",
};

const std::array<bool, 15> kSalesBold = {true,  false, false, false, false, false, false, false,
                                         false, false, true,  false, false, false, true};
