#!/usr/bin/env python3
"""Makes the seed corpora under fuzz/corpus from the test suites' own cases.

Every string literal of the tests that exercise a parser becomes one seed of
that parser's target, shaped the way the target reads its input. Seeds that a
run found (findings kept for regression) sit in the same folders under names
of their own and are left alone. Run from anywhere; it rewrites only the
seeds it makes (named "test-<hash>").

With --generated FOLDER it writes instead the seeds too large to keep in the
tree into FOLDER/TARGET: inputs nested 80,000 levels deep, which once crashed
the client (scripts/fuzz makes them for every run).
"""
import argparse
import hashlib
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
TESTS = ROOT / "tests"

# target: (test files, how a literal becomes an input)
WHOLE = lambda text: [text]
# The decimal, cipher and cache targets read a first text up to "\\" and a
# character, then the rest (libFuzzer's data provider).
PAIR = lambda first: (lambda text: [first + b"\\ " + text])
# The STOMP target takes its cut points from its last bytes: one zero byte, no cuts.
UNCUT = lambda text: [text + b"\x00"]

TARGETS = {
    "envelope": (["src/Request/PXMResponseResultTest.cpp", "src/Business/Base/PXMBaseDTOTest.cpp"], WHOLE),
    "calendar_filter": (["src/Business/Community/Calendar/PXMEconomicCalendarFilterTest.cpp"], WHOLE),
    "calendar_events": (["src/Business/Community/Calendar/PXMEconomicCalendarRecordsTest.cpp",
                         "integration/CalendarPageIntegrationTest.cpp"], WHOLE),
    "stomp_decoder": (["platform/net/StompDecoderTest.cpp", "platform/net/StompFrameTest.cpp",
                       "platform/net/StompClientTest.cpp"], UNCUT),
    "feed_bodies": (["integration/MarketSocketIntegrationTest.cpp", "src/Business/Base/PXMBaseDTOTest.cpp",
                     "src/Util/Socket/PXMMarketSocketTest.cpp"], WHOLE),
    "live_rewards": (["integration/LiveQuizIntegrationTest.cpp"], WHOLE),
    "chat_bodies": (["integration/LiveStreamIntegrationTest.cpp", "src/Business/Other/Live/PXMConversationDTOTest.cpp"], WHOLE),
    "url_router": (["platform/core/UrlTest.cpp", "platform/core/UrlRouterTest.cpp",
                    "src/Util/Router/PXMRouterLinksTest.cpp"], WHOLE),
    "script_message": (["src_ui/Util/Webview/PXMWKCorrespondenceHandlerTest.cpp", "platform/host/WebViewTest.cpp"],
                       WHOLE),
    "settings_file": (["src/Info/PXMDeploymentSettingsTest.cpp", "src/Info/PXMRunInfoTest.cpp"], WHOLE),
    "user_defaults": (["platform/core/UserDefaultsTest.cpp"], WHOLE),
    "cache_entries": (["src/Info/PXMCacheManagerTest.cpp", "platform/core/KeyValueCacheTest.cpp"],
                      PAIR(b"PXMCacheTypeHomeMenu")),
    "decimal": (["src/Util/DecimalTest.cpp", "src/Extension/NSString+DecimalTest.cpp"], PAIR(b"1.25")),
    "body_cipher": (["src/Request/BodyCipherVectorsTest.cpp", "platform/core/CryptoTest.cpp"],
                    PAIR(b"1700000000123")),
    "oauth_redirect": (["platform/sdk/OAuthRedirectTest.cpp"], WHOLE),
    "oauth_token_answer": (["platform/sdk/OAuthTokenAnswerTest.cpp"], WHOLE),
    "realtime_room_plan": (["platform/sdk/RealtimeRoomPlanTest.cpp"], WHOLE),
    "master_profile": (["src/Business/Other/Follow/DTO/PXMMasterInfoDTOTest.cpp"], WHOLE),
    "master_ranking": (["src/Business/Other/Follow/DTO/PXMMasterRankDTOTest.cpp",
                        "src/Business/Other/Follow/DTO/PXMMasterRecordDTOTest.cpp"], WHOLE),
    "news_list": (["src/Business/Home/PXMHeadlinesDTOTest.cpp"], WHOLE),
    "service_groups": (["src/Business/User/Service/DTO/PXMServiceDTOTest.cpp",
                        "src/Business/User/Group/PXMGroupListDTOTest.cpp"], WHOLE),
    "analysis_list": (["src/Business/Home/PXMMarketAssessDTOTest.cpp"], WHOLE),
    "alarm_link": (["src/Util/Router/PXMMarketWarningLinkTest.cpp"], WHOLE),
    "statistics": (["src/Business/User/Statistics/PXMStatisticsDTOTest.cpp"], WHOLE),
    "invite_records": (["integration/InviteNetworkIntegrationTest.cpp", "support/TestBrokerInvite.cpp"], WHOLE),
    "html_rules": (["platform/ui/HtmlImportTest.cpp", "support/TestBrokerInvite.cpp"], WHOLE),
    "message_ranking": (["src/Business/Other/Message/PXMCorrespondenceRecordsTest.cpp",
                         "src/Business/Other/Rank/PXMProfitBecomeDTOTest.cpp", "support/TestBrokerMessages.cpp",
                         "support/TestBrokerProfitRanking.cpp"], WHOLE),
    "tracking_list": (["src/Business/Quotation/DTO/PXMTrackingListDTOTest.cpp"], WHOLE),
    "bonus_records": (["src/Business/User/Bonus/PXMUserBonusRecordsTest.cpp", "support/TestBrokerBonus.cpp",
                       "support/TestBrokerHome.cpp"], WHOLE),
    "coupons_piggy": (["src/Business/User/Coupon/PXMCouponsDTOTest.cpp",
                       "src/Business/User/Piggy/PXMUserPiggyBankModelTest.cpp"], WHOLE),
    "svga": (["platform/ui/kit/SVGAPlayerTest.cpp"], WHOLE),
    "agent_records": (["src/Business/User/Agent/PXMUserAgentRecordsTest.cpp", "support/TestBrokerAgent.cpp"], WHOLE),
}

# Whole files the tests read, seeds as they stand.
DATA_FILES = {"settings_file": ["data/settings.json"], "svga": ["../resources/position.svga"]}

LITERAL = re.compile(r'R"(?P<delim>[^(\s]{0,16})\((?P<raw>.*?)\)(?P=delim)"|"(?P<plain>(?:[^"\\\n]|\\.)*)"', re.S)
ESCAPES = {"n": b"\n", "r": b"\r", "t": b"\t", "0": b"\0", "\\": b"\\", '"': b'"', "'": b"'", "?": b"?"}


def unescape(text):
    out = bytearray()
    i = 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out += c.encode()
            i += 1
            continue
        nxt = text[i + 1]
        if nxt == "x":
            digits = re.match(r"[0-9a-fA-F]+", text[i + 2:]).group(0)
            out.append(int(digits, 16) & 0xFF)
            i += 2 + len(digits)
        elif nxt in "01234567":
            digits = re.match(r"[0-7]{1,3}", text[i + 1:]).group(0)
            out.append(int(digits, 8) & 0xFF)
            i += 1 + len(digits)
        else:
            out += ESCAPES.get(nxt, nxt.encode())
            i += 2
    return bytes(out)


def literals(path):
    source = path.read_text(encoding="utf-8")
    # Adjacent literals ("a" "b") are one text in C++.
    for match in LITERAL.finditer(source):
        if match.group("raw") is not None:
            yield match.group("raw").encode()
        else:
            yield unescape(match.group("plain"))


# 80,000 levels of arrays and objects in turn: deep enough that copying the
# tree overflowed the stack, in 160 KB.
DEEP_LEVELS = 80000


def deep_value(levels=DEEP_LEVELS):
    pairs = levels // 2
    return b'[{"k":' * pairs + b"1" + b"}]" * pairs


def deep_seeds():
    value = deep_value()
    record = b'{"title":' + value + b"}"
    return {
        # an answer's data
        "envelope": {"deep-data": b'{"code":200,"msg":"ok","data":{"x":' + value + b"}}"},
        # a quote body on the feed
        "feed_bodies": {"deep-quote": b'{"s":"EURUSD","t":1700000000000,"a":"1.1","b":"1.0","x":' + value + b"}"},
        # the user-defaults file
        "user_defaults": {"deep-setting": b'{"appLanguage":' + value + b"}"},
        # a cached record, alone and as a cached list of record texts
        "cache_entries": {
            "deep-record": b"PXMCacheTypeHomeMenu\\ " + record,
            "deep-record-list": b"PXMCacheTypeHomeMenu\\ " + b'["' + record.replace(b'"', b'\\"') + b'"]',
        },
    }


# The nesting target's inputs: reader, levels (3 bytes, little-endian), shape
# (0x55: arrays and objects in turn), innermost value. Its readers in order.
NESTING_READERS = ["answer", "quote", "script-message", "settings-file", "defaults-file", "cached-record",
                   "link-parameter"]


def nesting_seeds():
    seeds = {}
    for reader, name in enumerate(NESTING_READERS):
        for levels in (254, 255, 256, 257, DEEP_LEVELS):
            seeds[f"deep-{name}-{levels}"] = bytes([reader]) + levels.to_bytes(3, "little") + b"\x55" + b"1"
    return seeds


def write_generated(root):
    for target, seeds in deep_seeds().items():
        folder = root / target
        folder.mkdir(parents=True, exist_ok=True)
        for name, seed in seeds.items():
            (folder / name).write_bytes(seed)
        print(f"{target}: {len(seeds)} generated seeds")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--generated", type=pathlib.Path, help="write the generated seeds into this folder")
    arguments = parser.parse_args()
    if arguments.generated:
        write_generated(arguments.generated)
        return
    for target, (files, shape) in TARGETS.items():
        folder = ROOT / "fuzz" / "corpus" / target
        folder.mkdir(parents=True, exist_ok=True)
        for old in folder.glob("test-*"):
            old.unlink()
        seeds = set()
        for name in files:
            for text in literals(TESTS / name):
                if 2 <= len(text) <= 4096:
                    seeds.update(shape(text))
        for name in DATA_FILES.get(target, []):
            seeds.add((TESTS / name).read_bytes())
        for seed in seeds:
            (folder / ("test-" + hashlib.sha1(seed).hexdigest()[:16])).write_bytes(seed)
        print(f"{target}: {len(seeds)} seeds")
    folder = ROOT / "fuzz" / "corpus" / "json_nesting"
    folder.mkdir(parents=True, exist_ok=True)
    for name, seed in nesting_seeds().items():
        (folder / name).write_bytes(seed)
    print(f"json_nesting: {len(nesting_seeds())} seeds")


if __name__ == "__main__":
    main()
