#!/usr/bin/env python3
"""Writes the campaign's tables from campaign.json.

    python3 tools/campaign/gen_campaign.py [--assets DIR]

Writes, under DIR/Config (default: the repository's assets/Config), the map positions, default
icons, map icons, scene view limits, switch directions, environment places, zombies, zombie
looks, missions, battles, the boss sequence, quests, quest types, quest ranks, level rewards,
rank badges, combos, head-shot gold, lucky gifts and loading tips; and beside this script
CampaignTexts.tsv, the English texts of every text id these tables use. The output depends on
the description alone, so running it twice writes the same bytes.
"""

import argparse
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

QUEST_TYPES = {
    "Payment": 1, "Draw": 2, "LuckyDraw": 3, "FreeGold": 4, "GunAcquired": 5, "GunUp": 6, "AmmoGun": 7,
    "GameMoney": 8, "TakeBattle": 9, "WinBattle": 10, "Rampage": 11, "KillZombies": 12, "Headshot": 13,
    "Combo": 14, "Accuracy": 15, "ZombieArms": 16, "ZombieLegs": 17, "KillingZombie_Type": 18,
    "KillingZombie_Type_Head": 19, "KillingFree_ByGun": 20, "KillingFree_ByGrenades": 21,
    "KillingFree_Boss_Grenades": 22, "BossKiller": 23, "LordOfWard": 24, "Reload": 25, "ChangeGun": 26,
    "UpgradeArmor": 27, "RepairArmor": 28, "Bonus": 29, "ConsWin": 30, "KillZombieInRageMode": 31,
    "KillZombieByDrumExplosed": 32, "FreezeZombie": 33, "KillZombieConcByDrumExplosed": 34,
    "FreezeZombieConc": 35, "WinWithoutZombieAttacked": 36, "HeadshotZBByGunId": 37, "HeadshotPerBattle": 38,
    "KillZombieConcByGenerades": 39, "KillZB_LowHP": 40, "MultiKillCount": 41, "WinOnlyUseGrenades": 42,
    "WinWithoutHeadShot": 43, "WinOnlyHeadShot": 44, "OneShotKillZBCount": 45, "WinWithXXBullet": 46,
    "UseBoostCount": 47, "ShotOffShield": 48, "ShotOffHat": 49, "UseAID": 50,
}
# Zombie kinds that follow routes: their Position is a route index, not a spawn point.
ROUTE_TYPES = {6, 15}
SPAWN_POINTS = 4
ROUTES = 2


class Texts:
    """Text ids and their English wording, for the text table's owner."""

    def __init__(self):
        self.rows = {}

    def add(self, text_id, english, use):
        if text_id in self.rows and self.rows[text_id][0] != english:
            sys.exit("text id %d given two wordings" % text_id)
        self.rows[text_id] = (english, use)
        return text_id

    def write(self, path):
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write("id\tEnglish\tused by\n")
            for text_id in sorted(self.rows):
                english, use = self.rows[text_id]
                out.write("%d\t%s\t%s\n" % (text_id, english, use))


def table(path, header, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\t".join(header) + "\n")
        for row in rows:
            if len(row) != len(header):
                sys.exit("%s: row %r does not fit the header" % (path, row))
            out.write("\t".join(cell_text(cell) for cell in row) + "\n")


def cell_text(cell):
    if isinstance(cell, float):
        text = ("%.3f" % cell).rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(cell)


def step_value(steps, key):
    """The value of the last [from, value...] step whose from is at most key."""
    chosen = None
    for step in steps:
        if step[0] <= key:
            chosen = step
    return chosen


class Campaign:
    def __init__(self, desc):
        self.d = desc
        self.rng = random.Random(desc["seed"])
        self.texts = Texts()
        self.scenes = {scene["name"]: scene for scene in desc["scenes"]}
        self.zombies = {z["id"]: z for z in desc["zombies"]}
        self.role = {}
        for role, ids in desc["roles"].items():
            for zombie_id in ids:
                self.role[zombie_id] = role
        self.positions = []   # rows of the position table
        self.scene_positions = {}  # scene name -> {"regular": [ids], "lair": id, "cache": id}
        self.mission_rows = []
        self.battle_rows = []
        self.next_mission_row = 1

    # ---- map ---------------------------------------------------------------------------

    def build_positions(self):
        t = self.d["texts"]
        name_id = t["positionFirst"]
        # Offers are kept by position and picker missions by number in the same map: the
        # positions lie above the picker's 1 to 200 (a position is a byte).
        position_id = 201
        for scene in self.d["scenes"]:
            ids = {"regular": []}
            places = [(p, "N") for p in scene["positions"]] + [(scene["lair"], "B"), (scene["cache"], "S")]
            for place, kind in places:
                self.texts.add(name_id, place, "ConfigPosition.nameIDAtPos")
                self.positions.append([position_id, position_id, kind, scene["id"], name_id, scene["picture"]])
                if kind == "N":
                    ids["regular"].append(position_id)
                elif kind == "B":
                    ids["lair"] = position_id
                else:
                    ids["cache"] = position_id
                position_id += 1
                name_id += 1
            self.scene_positions[scene["name"]] = ids
        self.facility_positions = []
        facility_name = t["facilityFirst"]
        for facility in self.d["facilities"]:
            self.texts.add(facility_name, facility["name"], "ConfigDefaultIcon.nameMapID")
            # Map points of the facilities belong to no battle scene: the map's own scene.
            self.positions.append([position_id, position_id, "F", 1, facility_name, ""])
            self.facility_positions.append((position_id, facility_name, facility))
            position_id += 1
            facility_name += 1

    def write_map(self, config):
        table(os.path.join(config, "Map/ConfigPosition.txt"),
              ["idPosition", "Pos", "type", "idScene", "nameIDAtPos", "picAtPos"], self.positions)
        icons = []
        icon_id = 1
        for difficulty in ("E", "M", "H"):
            icons.append([icon_id, "Battle", difficulty, self.d["missionIcons"][difficulty]])
            icon_id += 1
        defaults = []
        for index, (position_id, name_id, facility) in enumerate(self.facility_positions):
            icons.append([icon_id, facility["action"], "F", facility["icon"]])
            defaults.append([index + 1, icon_id, name_id, position_id])
            icon_id += 1
        table(os.path.join(config, "Map/ConfigIconOnMapUI.txt"), ["iconID", "funcAction", "type", "iconName"], icons)
        table(os.path.join(config, "Map/ConfigDefaultIcon.txt"), ["id", "iconID", "nameMapID", "idPosition"], defaults)
        rotate = [[s["id"]] + s["view"] for s in self.d["scenes"]]
        table(os.path.join(config, "Map/ConfigSceneRotate.txt"), ["IDScene", "minX", "maxX", "minY", "maxY"], rotate)
        switch = [[s["id"]] + s["switch"] for s in self.d["scenes"] if s["switch"]]
        table(os.path.join(config, "Map/ConfigSwitchDirection.txt"), ["IDMap", "L", "M", "R"], switch)
        places = []
        for scene in self.d["scenes"]:
            for x, y, z, kind in scene["environment"]:
                places.append([len(places) + 1, scene["id"], float(x), float(y), float(z), kind])
        table(os.path.join(config, "Map/ConfigEnvironmentPosition.txt"),
              ["ID", "IDScene", "pX", "pY", "pZ", "iTypeEnviroment"], places)
        self.environment_places = {s["id"]: len(s["environment"]) for s in self.d["scenes"]}

    # ---- zombies -----------------------------------------------------------------------

    def write_zombies(self, config):
        rows = []
        for z in self.d["zombies"]:
            total, head, body, arm, leg = z["hp"]
            rows.append([z["id"], z["type"], z["name"], total, head, body, arm, arm, leg, leg, z["damage"], z["attack"],
                         z.get("hat", 0), z.get("shield", 0), z["scale"], float(z["gift"]), float(z["endurance"]),
                         z.get("armor", 0), float(z.get("regen", 0)), float(z.get("aim", 0))])
        table(os.path.join(config, "Zombie/ConfigZombie.txt"),
              ["zombieId", "zombieType", "name", "totalHP", "headHP", "bodyHP", "lArmHP", "rArmHP", "lLegHP", "rLegHP",
               "damage", "attackSpeed", "hatId", "shieldId", "strLocalScale", "giftPercent", "endurance", "armor",
               "speedRegenArmor", "rightAimBoss"], rows)
        looks = []
        text_id = self.d["texts"]["zombieFirst"]
        for key, english in self.d["zombieTexts"].items():
            kind, hat, shield = key.split(".")
            self.texts.add(text_id, english, "ConfigInfoZB.IdString")
            looks.append([kind, hat, shield, text_id, english])
            text_id += 1
        keys = [l[0] + l[1] + l[2] for l in looks]
        if len(set(keys)) != len(keys):
            sys.exit("two zombie looks share a key")
        table(os.path.join(config, "ConfigInfoZB.txt"), ["TypeZombie", "HaveHat", "HaveShield", "IdString", "des"], looks)

    # ---- missions ----------------------------------------------------------------------

    def unlocked(self, mission):
        return [u["zombie"] for u in self.d["unlocks"] if u["mission"] <= mission]

    def debut(self, mission):
        """Zombies whose first mission this is."""
        return [u["zombie"] for u in self.d["unlocks"] if u["mission"] == mission]

    def guests(self, mission, wave):
        """Zombies shown in one wave ahead of their unlock, so an early battle meets them once."""
        return [g["zombie"] for g in self.d.get("guests", []) if g["mission"] == mission and g["wave"] == wave]

    def recent(self, mission, span=6):
        return [u["zombie"] for u in self.d["unlocks"] if mission - span < u["mission"] <= mission]

    def add_mission_row(self, mission, wave, alert, zombie, number, position, speed, wait, max_zombies):
        if number < 1:
            return
        if speed <= 0:
            sys.exit("mission %d: a speed must be above 0" % mission)
        self.mission_rows.append([self.next_mission_row, mission, wave, alert, zombie, number, position, float(speed),
                                  float(wait), max_zombies])
        self.next_mission_row += 1

    def speed_of(self, zombie, mission):
        w = self.d["waves"]["speed"]
        base, per = w[self.role.get(zombie, "support")]
        return min(w["cap"], base + per * mission)

    def place_of(self, zombie, index):
        if self.zombies[zombie]["type"] in ROUTE_TYPES:
            return index % ROUTES
        return index % SPAWN_POINTS

    def wave_count(self, mission, difficulty):
        w = self.d["waves"]
        count = step_value(w["countByMission"], mission)[1] + w["difficultyWaves"][difficulty]
        if mission <= w["starter"]["lastMission"]:
            count = min(count, w["starter"]["waves"])
        return max(2, min(w["maxWaves"], count))

    def max_zombies(self, mission, difficulty):
        m = self.d["waves"]["maxZombies"]
        return m["base"] + mission // m["missionsPerStep"] + (m["hard"] if difficulty == "H" else 0)

    def wave_kinds(self, mission, wave, waves, pool):
        """The zombie ids of one wave: always some fodder, then support and heavies as the campaign goes."""
        fodder = [z for z in pool if self.role[z] == "fodder"]
        support = [z for z in pool if self.role[z] == "support"]
        heavy = [z for z in pool if self.role[z] == "heavy"]
        kinds = [self.rng.choice(fodder)]
        if support and (mission >= 8 or wave == waves):
            kinds.append(self.rng.choice(support))
        if heavy and wave >= 2 and (mission >= 40 or wave == waves):
            kinds.append(self.rng.choice(heavy))
        if mission >= 90 and len(fodder) > 1 and wave == waves:
            kinds.append(self.rng.choice([z for z in fodder if z != kinds[0]]))
        # A zombie met for the first time shows in every wave of its first missions.
        for newcomer in self.recent(mission):
            if newcomer not in kinds and (wave == waves or newcomer in self.debut(mission)):
                kinds.append(newcomer)
        return list(dict.fromkeys(kinds))

    def split_count(self, total, kinds):
        """Shares of a wave's zombies: fodder most, heavies a few."""
        weight = {"fodder": 5.0, "support": 2.5, "heavy": 1.0}
        weights = [weight[self.role[z]] for z in kinds]
        counts = [max(1, int(total * w / sum(weights))) for w in weights]
        counts[0] += max(0, total - sum(counts))
        return counts

    def fit_starter(self, mission, totals):
        """A starter mission's zombies stay within what the starting kit can bring down: the
        biggest wave gives one up until the mission fits, no wave below two."""
        starter = self.d["waves"]["starter"]
        if mission > starter["lastMission"]:
            return
        while sum(totals) > starter["zombies"] and max(totals) > 2:
            totals[totals.index(max(totals))] -= 1

    def regular_mission(self, mission, difficulty):
        w = self.d["waves"]
        pool = self.unlocked(mission)
        waves = 2 if mission == 1 else self.wave_count(mission, difficulty)
        per = w["zombiesPerWave"]
        base = per["base"] + per["perMission"] * mission
        cap = self.max_zombies(mission, difficulty)
        totals = [max(2, round(base * (0.8 + per["perWave"] * wave) * w["difficultyCount"][difficulty]))
                  for wave in range(1, waves + 1)]
        self.fit_starter(mission, totals)
        introduced = set()
        for wave, total in enumerate(totals, start=1):
            kinds = [1] if mission <= 3 else self.wave_kinds(mission, wave, waves, pool)
            kinds += [z for z in self.guests(mission, wave) if z not in kinds]
            counts = self.split_count(total, kinds)
            # The last wave of a harder mission is announced, and so is the first wave that brings a
            # newcomer (the tutorial's first zombies excepted).
            newcomers = [z for z in kinds if z in self.debut(mission) and z not in introduced]
            introduced.update(newcomers)
            alert = 1 if (wave == waves and difficulty != "E") or (newcomers and mission > 1) else 0
            if mission <= w["starter"]["lastMission"] and not w["starter"]["alerts"]:
                alert = 0
            place = self.rng.randrange(SPAWN_POINTS)
            for index, (zombie, number) in enumerate(zip(kinds, counts)):
                # Big groups come from two sides at once.
                parts = [number] if number < 6 else [number - number // 2, number // 2]
                for part_index, part in enumerate(parts):
                    spot = self.place_of(zombie, place + index + part_index)
                    wait = 0.0 if index == 0 and part_index == 0 else 1.5 * (index + part_index)
                    speed = self.speed_of(zombie, mission) * (0.8 if mission == 1 else 1.0)
                    self.add_mission_row(mission, wave, alert, zombie, part, spot, speed, wait, cap)
        return pool

    def boss_mission(self, mission, boss):
        w = self.d["waves"]["bossServants"]
        tier = self.tier(mission)
        servants = round(w["base"] + w["perTier"] * tier)
        pool = self.unlocked(mission)
        fodder = [z for z in pool if self.role[z] == "fodder"]
        support = [z for z in pool if self.role[z] == "support"]
        troll = self.zombies[boss]["type"] == 19
        # Rocky calls one servant wave again and again; the Troll calls its groups in turn.
        groups = 3 if troll else 1
        for wave in range(1, groups + 1):
            kinds = [self.rng.choice(fodder)] + ([self.rng.choice(support)] if support else [])
            counts = self.split_count(servants, kinds)
            place = self.rng.randrange(SPAWN_POINTS)
            for index, (zombie, number) in enumerate(zip(kinds, counts)):
                self.add_mission_row(mission, wave, 1, zombie, number, self.place_of(zombie, place + index),
                                     self.speed_of(zombie, mission), 1.0 * index, servants + 1)

    def explicit_mission(self, mission, waves, speed=None, max_zombies=8):
        for wave, groups in enumerate(waves, start=1):
            place = self.rng.randrange(SPAWN_POINTS)
            for index, (zombie, number) in enumerate(groups):
                self.add_mission_row(mission, wave, 1 if wave == len(waves) else 0, zombie, number,
                                     self.place_of(zombie, place + index),
                                     speed if speed else self.speed_of(zombie, 60), 1.5 * index, max_zombies)

    def endless_mission(self, mission, variant):
        e = self.d["endless"]
        pool = self.unlocked(self.d["missions"])
        for wave in range(1, e["waves"] + 1):
            kinds = self.wave_kinds(200, wave, e["waves"], pool)
            counts = self.split_count(e["zombiesPerWave"] + wave, kinds)
            place = (variant + wave) % SPAWN_POINTS
            for index, (zombie, number) in enumerate(zip(kinds, counts)):
                self.add_mission_row(mission, wave, 1 if wave == e["waves"] else 0, zombie, number,
                                     self.place_of(zombie, place + index), self.speed_of(zombie, 200),
                                     1.5 * index, self.max_zombies(200, "H"))

    # ---- battles -----------------------------------------------------------------------

    def tier(self, mission):
        return (mission - 1) // self.d["missionsPerTier"] + 1

    def money(self, mission, difficulty):
        m = self.d["battles"]["money"]
        raw = (m["base"] + m["perMission"] * mission + m["perMissionSquared"] * mission * mission)
        return int(round(raw * self.d["battles"]["difficultyMoney"][difficulty] / 10.0)) * 10

    def pay_money(self, mission, difficulty):
        if difficulty == "B":
            return 3 + mission // 50
        if difficulty == "H":
            return 1 + mission // 100
        if difficulty == "M":
            return 1 if mission % 3 == 0 else 0
        return 0

    def health_bias(self, mission):
        h = self.d["battles"]["healthBias"]
        share = ((mission - 1) / (self.d["missions"] - 1)) ** h["curve"]
        bias = h["start"] + (h["end"] - h["start"]) * share
        starter = self.d["waves"]["starter"]
        if mission <= starter["lastMission"]:
            bias *= starter["healthShare"]
        return round(bias, 2)

    def scene_plan(self):
        """For every tier, the scene of each of its regular slots."""
        plans = {}
        per = self.d["missionsPerTier"]
        for tier in range(1, self.d["missions"] // per + 1):
            first = (tier - 1) * per + 1
            chapter = step_value([[c["from"], c] for c in self.d["chapters"]], first)[1]
            scenes = list(chapter["scenes"].items())
            newest = scenes[0][0]
            olds = [scene for scene, count in scenes[1:] for _ in range(count)]
            self.rng.shuffle(olds)
            # The newest scene leads; the older ones are spread evenly between its missions.
            order = [newest] * (scenes[0][1] + len(olds))
            for k, scene in enumerate(olds):
                order[int((k + 1) * len(order) / (len(olds) + 1))] = scene
            plans[tier] = order
        return plans

    def name_ids(self):
        t = self.d["texts"]
        names = {}
        descs = {}
        name_id = t["missionNameFirst"]
        desc_id = t["descriptionFirst"]
        for scene in self.d["scenes"]:
            for difficulty in ("E", "M", "H"):
                key = (scene["name"], difficulty)
                names[key] = self.texts.add(name_id, self.d["missionNames"][scene["name"]][difficulty],
                                            "ConfigBattle.id_NameIconMap")
                descs[key] = self.texts.add(desc_id, self.d["descriptions"][scene["name"]][difficulty],
                                            "ConfigBattle.desID")
                name_id += 1
                desc_id += 1
        for special in ("Rocky", "Troll", "Final", "Bonus", "Endless"):
            names[special] = self.texts.add(name_id, self.d["missionNames"][special], "ConfigBattle.id_NameIconMap")
            descs[special] = self.texts.add(desc_id, self.d["descriptions"][special], "ConfigBattle.desID")
            name_id += 1
            desc_id += 1
        return names, descs

    def battle_row(self, battle_id, difficulty_info, tier, position, gamemoney, paymoney, kind, desc, name, boss,
                   zombies, mission_id, relax, waves, environment, bias_reward, health, mission_for_scale,
                   offers, stone, fuel, preview):
        b = self.d["battles"]
        gun = step_value(b["suggestedGuns"], max(1, mission_for_scale))
        # Gift waves count from 0: the second wave and the last.
        gifts = "0" if waves == 1 else ("1" if waves == 2 else "1;%d" % (waves - 1))
        counts = "1" if waves < 3 else "1;2"
        return [battle_id, difficulty_info, tier, gun[1], gun[2], position, gamemoney, paymoney, kind, desc, name, boss,
                ";".join(self.zombies[z]["name"] for z in zombies), mission_id, float(relax), gifts, counts,
                b["powDamageReceived"], environment, bias_reward, float(health), battle_id % 2, offers, stone, fuel,
                preview]

    def build_campaign(self):
        b = self.d["battles"]
        names, descs = self.name_ids()
        plans = self.scene_plan()
        cursor = {name: 0 for name in self.scenes}
        bosses = {boss["mission"]: boss for boss in self.d["bosses"]}
        used_by_tier = {}
        for mission in range(1, self.d["missions"] + 1):
            tier = self.tier(mission)
            slot = (mission - 1) % self.d["missionsPerTier"]
            difficulty = self.d["tierPattern"][slot]
            relax = step_value(self.d["waves"]["relaxSeconds"], mission)[1]
            offers = step_value(b["offersOnMap"], mission)[1]
            fuel = b["fuelDamage"]["base"] + b["fuelDamage"]["perMission"] * mission
            stone = b["stoneHealth"]["base"] + b["stoneHealth"]["perMission"] * mission
            if difficulty == "B":
                boss = bosses[mission]
                scene = boss["scene"]
                position = self.scene_positions[scene]["lair"]
                self.boss_mission(mission, boss["zombie"])
                is_troll = self.zombies[boss["zombie"]]["type"] == 19
                key = "Final" if mission == self.d["missions"] else ("Troll" if is_troll else "Rocky")
                waves = 3 if is_troll else 1
                # Boss battles stay out of the random draws (tier 0): they come in their own sequence.
                self.battle_rows.append(self.battle_row(
                    mission, 3, 0, position, self.money(mission, "B"), self.pay_money(mission, "B"), "B", descs[key],
                    names[key], boss["zombie"], [boss["zombie"]], mission, 3, waves, 0, 1, self.health_bias(mission),
                    mission, offers, stone, fuel, boss["zombie"]))
                continue
            scene = plans[tier][slot]
            position = self.pick_position(scene, cursor, used_by_tier.setdefault((tier, difficulty), set()))
            pool = self.regular_mission(mission, difficulty)
            waves = 2 if mission == 1 else self.wave_count(mission, difficulty)
            environment = 0 if mission < b["environmentFromMission"] else 1 + (difficulty == "H") + (mission >= 100)
            newest = self.recent(mission) or [pool[-1]]
            self.battle_rows.append(self.battle_row(
                mission, {"E": 1, "M": 2, "H": 3}[difficulty], tier, position, self.money(mission, difficulty),
                self.pay_money(mission, difficulty), "", descs[(scene, difficulty)], names[(scene, difficulty)], 0,
                pool, mission, relax, waves, environment, 1, self.health_bias(mission), mission, offers, stone, fuel,
                newest[-1]))
        self.boss_sequence = [[i + 1, i + 1, boss["mission"]] for i, boss in enumerate(self.d["bosses"])]

        # Daily-bonus battles: one per tier, drawn from missions 1000-1008, richest last in the list.
        bonus = self.d["bonus"]
        tiers = self.d["missions"] // self.d["missionsPerTier"]
        next_id = self.d["missions"] + 1
        for tier in range(tiers, 0, -1):
            middle = (tier - 1) * self.d["missionsPerTier"] + 5
            chapter = step_value([[c["from"], c] for c in self.d["chapters"]], middle)[1]
            scene = next(iter(chapter["scenes"]))
            bias = step_value(bonus["rewardBias"], tier)[1]
            self.battle_rows.append(self.battle_row(
                next_id, 1, tier, self.scene_positions[scene]["cache"],
                int(self.money(middle, "M") * bonus["money"] / 10) * 10, 2, "", descs["Bonus"], names["Bonus"], 0,
                [1, 3, 4, 6], 0, 4, 4, 1, bias, self.health_bias(middle), middle, 3,
                b["stoneHealth"]["base"], b["fuelDamage"]["base"] + b["fuelDamage"]["perMission"] * middle, 0))
            next_id += 1
        for mission in bonus["missions"]:
            self.explicit_mission(mission["id"], mission["waves"], mission.get("speed"))

        # Endless templates: one per scene, each with missions of its own.
        e = self.d["endless"]
        for index, scene in enumerate(self.d["scenes"]):
            mission = e["firstMission"] + index
            self.endless_mission(mission, index)
            position = self.scene_positions[scene["name"]]["regular"][index % 4]
            self.battle_rows.append(self.battle_row(
                -(index + 1), 3, 0, position, e["money"], e["payMoney"], "", descs["Endless"], names["Endless"], 0,
                self.unlocked(self.d["missions"]), mission, 6, e["waves"], 2, 1, e["healthBias"], self.d["missions"],
                3, e["stoneHealth"], e["fuelDamage"], 0))

    def pick_position(self, scene, cursor, used):
        """The scene's next regular position, skipping those this tier's difficulty already has."""
        regular = self.scene_positions[scene]["regular"]
        for _ in range(len(regular)):
            position = regular[cursor[scene] % len(regular)]
            cursor[scene] += 1
            if position not in used:
                used.add(position)
                return position
        # Every position of the scene taken for this difficulty: borrow from another scene.
        for other in self.scene_positions.values():
            for position in other["regular"]:
                if position not in used:
                    used.add(position)
                    return position
        sys.exit("no free position for scene %s" % scene)

    def kinds_of(self, mission):
        return list(dict.fromkeys(row[4] for row in self.mission_rows if row[1] == mission))

    def write_battles(self, config):
        for row in self.battle_rows:
            if row[13]:
                # Not read by the game: a reader's summary of the zombies the mission sends.
                kinds = self.kinds_of(row[13]) + ([row[11]] if row[11] else [])
                row[12] = ";".join(self.zombies[z]["name"] for z in kinds)
            scene = next(p[3] for p in self.positions if p[0] == row[5])
            row[18] = min(row[18], self.environment_places.get(scene, 0))
        table(os.path.join(config, "Map/ConfigMission.txt"),
              ["ID", "Mission", "Wave", "Alert", "IDZombie", "Number", "Position", "Speed", "timeWaitingSpawn",
               "maxZombies"], self.mission_rows)
        table(os.path.join(config, "Map/ConfigBattle.txt"),
              ["battleInfoID", "difficultInfo", "difficultByLevel", "suggestGun", "suggestGunLevel", "idPosition",
               "gamemoney", "paymoney", "type", "desID", "id_NameIconMap", "bossID", "strSetZombie", "missionID",
               "timeRelaxPerWave", "giftInWave", "numberGiftInWave", "powDamageReceived", "numberEnvironment",
               "biasReward", "biasHealthZombie", "lightmap", "minbattleonmap", "HealthStone", "FuelDamage",
               "IDZombiePreview"], self.battle_rows)
        table(os.path.join(config, "Map/ConfigBossOnMapByLevel.txt"), ["level", "levelPlayer", "battleInfoID"],
              self.boss_sequence)

    # ---- progression -------------------------------------------------------------------

    def write_quests(self, config):
        t = self.d["texts"]
        hint_id = t["hintFirst"]
        types = []
        for number, name, desc, hint in self.d["questTypes"]:
            if QUEST_TYPES[name] != number:
                sys.exit("quest type %s is %d, not %d" % (name, QUEST_TYPES[name], number))
            self.texts.add(hint_id, hint, "ConfigQuestType.questHintIDString")
            types.append([number, name, desc, hint_id])
            hint_id += 1
        if hint_id > 256:
            sys.exit("quest hint ids pass 255")
        table(os.path.join(config, "Quest/ConfigQuestType.txt"), ["questType", "typeName", "desc", "questHintIDString"],
              types)

        object_names = {}
        object_id = t["objectFirst"]
        for kind, english in self.d["objects"].items():
            object_names[int(kind)] = self.texts.add(object_id, english, "ConfigQuest.idObjectName")
            object_id += 1
        known_types = {row[0] for row in types}
        rewards = self.d["questRewards"]
        skip = self.d["questSkip"]
        quests = []
        for index, (type_name, counter, object_id, skull, loop, english) in enumerate(self.d["quests"]):
            quest_id = index + 1
            quest_type = QUEST_TYPES[type_name]
            if quest_type not in known_types:
                sys.exit("quest %d: type %s has no row" % (quest_id, type_name))
            desc_id = self.texts.add(t["questFirst"] + index, english, "ConfigQuest.descId")
            boost = [0, 0, ""]
            if quest_id % rewards["everyNth"] == 0:
                boost = rewards["boosts"][(quest_id // rewards["everyNth"] - 1) % len(rewards["boosts"])]
            quests.append([quest_id, desc_id, quest_type, counter, object_id,
                           object_names.get(object_id, 0) if object_id >= 0 else 0, skull, loop, skip["battles"],
                           skip["costPerSkull"] * skull, boost[0], boost[2], boost[1]])
        table(os.path.join(config, "Quest/ConfigQuest.txt"),
              ["questId", "descId", "questType", "_counter", "idObject", "idObjectName", "skull", "loop", "battleSkip",
               "costSkip", "idBoost", "iconBoost", "numBoost"], quests)

    def base_money(self, mission):
        m = self.d["battles"]["money"]
        return m["base"] + m["perMission"] * mission + m["perMissionSquared"] * mission * mission

    def write_ranks(self, config):
        r = self.d["ranks"]
        rank_rows = [[0, r["skulls"]["loop"], r["reward"]["loop"]]]
        for rank in range(1, r["listed"] + 1):
            skulls = min(r["skulls"]["max"], r["skulls"]["base"] + r["skulls"]["perRank"] * (rank - 1))
            mission = min(self.d["missions"], r["reward"]["missionsPerRank"] * rank - 5)
            reward = int(round(r["reward"]["factor"] * self.base_money(mission), -2))
            reward += max(0, rank - self.d["missions"] // r["reward"]["missionsPerRank"]) * r["reward"]["loop"]
            rank_rows.append([rank, skulls, reward])
        table(os.path.join(config, "Quest/ConfigQuestMission.txt"), ["missionId", "numberOfSkull", "totalReward"],
              rank_rows)

        lv = self.d["levels"]
        name_ids = []
        for index, name in enumerate(r["names"]):
            name_ids.append(self.texts.add(self.d["texts"]["rankFirst"] + index, name, "ConfigLevelUp.idNameRank"))
        level_rows = [[0, name_ids[-1], lv["money"]["loop"], 0, 0, "", 0]]
        for level in range(1, r["listed"] + 1):
            name = name_ids[min(len(name_ids) - 1, (level - 1) // r["levelsPerName"])]
            if level == 1:
                level_rows.append([1, name, 0, 0, 0, "", 0])
                continue
            boost = lv["milestones"].get(str(level), lv["boosts"][level % len(lv["boosts"])])
            level_rows.append([level, name, lv["money"]["base"] + lv["money"]["perLevel"] * level,
                               lv["gold"]["base"] + level // lv["gold"]["perLevels"], boost,
                               lv["boostIcons"][str(boost)], 1 if boost in (10, 11) else 1 + level // 20])
        table(os.path.join(config, "ConfigLevelUp.txt"),
              ["level", "idNameRank", "gameMoney", "payMoney", "boostID", "iconName", "boostNum"], level_rows)

        badges = []
        for rank in range(1, r["badgeRanks"] + 1):
            group, parts = (rank - 1) // 5, (rank - 1) % 5 + 1
            icons = ["rank%02d" % (group + 1)] * parts + ["E"] * (5 - parts)
            badges.append([rank, "rank_back_%d" % (group + 1), "rank_wings" if group >= 3 else "E"] + icons +
                          [parts - 1, float(2 * (parts - 1))])
        table(os.path.join(config, "Rank/ConfigRankIcon.txt"),
              ["ID", "back1", "back2", "icon1", "icon2", "icon3", "icon4", "icon5", "obIndexNeo", "adjustY"], badges)

    def write_small_tables(self, config):
        combos = [[i + 1, f, text, gold, sound] for i, (f, text, gold, sound) in enumerate(self.d["combos"])]
        table(os.path.join(config, "ConfigCombo.txt"), ["ID", "from", "Description", "gold", "sound"], combos)
        gold = [[i + 1, rank, g] for i, (rank, g) in enumerate(self.d["headShotGold"])]
        table(os.path.join(config, "ConfigMoneyHeadShot.txt"), ["ID", "fromRank", "gold"], gold)
        gifts = [[i + 1, kind, value, number, float(percent)]
                 for i, (kind, value, number, percent) in enumerate(self.d["luckyGifts"])]
        table(os.path.join(config, "Map/ConfigLuckyMissionGift.txt"), ["ID", "Type", "value", "number", "percent"],
              gifts)
        tips = [[i + 1, weight] for i, (weight, _) in enumerate(self.d["tips"])]
        if sum(t[1] for t in tips) != 100:
            sys.exit("tip weights must add up to 100")
        table(os.path.join(config, "ConfigLoadingTip.txt"), ["ID", "Percent"], tips)

    def write_tips_text(self, path):
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write("ID\tEnglish\n")
            for i, (_, english) in enumerate(self.d["tips"]):
                out.write("%d\t%s\n" % (i + 1, english))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    parser.add_argument("--description", default=os.path.join(HERE, "campaign.json"))
    args = parser.parse_args()
    with open(args.description, encoding="utf-8") as source:
        campaign = Campaign(json.load(source))
    config = os.path.join(args.assets, "Config")
    campaign.build_positions()
    campaign.write_map(config)
    campaign.write_zombies(config)
    campaign.build_campaign()
    campaign.write_battles(config)
    campaign.write_quests(config)
    campaign.write_ranks(config)
    campaign.write_small_tables(config)
    campaign.texts.write(os.path.join(HERE, "CampaignTexts.tsv"))
    campaign.write_tips_text(os.path.join(HERE, "LoadingTips.tsv"))


if __name__ == "__main__":
    main()
