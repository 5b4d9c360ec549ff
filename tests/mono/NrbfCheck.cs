// The .NET side of the saved-file cross-check. Compiled into an assembly named after the
// library our game classes are written under ("Ringhold"), so that Mono's BinaryFormatter
// writes exactly the names our writer writes.
//
//   mono Ringhold.exe dump FILE                 canonical dump of any save, list or language file
//   mono Ringhold.exe write-sample KIND FILE    writes one of the sample files (see Samples)
//   mono Ringhold.exe bench FILE ITERATIONS     times the formatter reading and writing FILE
//
// The dump follows the one definition in engine/nrbf/NrbfDump.h; the check compares this
// program's dump with ours line for line.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public class GameSaveSystem {
  [Serializable]
  public class SaveList {
    public List<string> names = new List<string>();
  }

  [Serializable]
  public class SaveData {
    public int Version;
    public int Kill;
    public int Energy;
    public int Metal;
    public int NuclearTimeSec;
    public bool NuclearDelay;
    public float spawnTime;
    public float currSpawnTime;
    public int stage;
    public int currStage;
    public int bossStage;
    public bool isBreakTime;
    public float timer;
    public int zombieCount;
    public int deleteCount;
    public int breakCount;
    public int totalBreakCount;
    public List<int> zombieIndexs = new List<int>();
    public UpgradeInfo NuclearPowerInfo = new UpgradeInfo();
    public UpgradeInfo NuclearDelayInfo = new UpgradeInfo();
    public UpgradeInfo InfantryArmorInfo = new UpgradeInfo();
    public UpgradeInfo InfantryWeaponsInfo = new UpgradeInfo();
    public UpgradeInfo MachineShipInfo = new UpgradeInfo();
    public UpgradeInfo PhysicsLabInfo = new UpgradeInfo();
    public UpgradeInfo DragonSkinInfo = new UpgradeInfo();
    public UpgradeInfo BladeStormInfo = new UpgradeInfo();
    public UpgradeInfo UltraBoostInfo = new UpgradeInfo();
    public UpgradeInfo NemesisInfo = new UpgradeInfo();
    public UpgradeInfo WarriorInfo = new UpgradeInfo();
    public List<ActorInfo> actorInfos = new List<ActorInfo>();
  }

  [Serializable]
  public class UpgradeInfo {
    public int TimeSec;
    public bool IsWait;
    public int Level;
    public bool IsComplete;
    public bool IsClose;
    public int Money;
  }

  [Serializable]
  public class ActorInfo {
    public string assetName;
    public int Level;
    public int Exp;
    public int HP;
    public float x;
    public float z;
  }
}

// The sample files. Every kind that nrbf_tool also writes (tests/mono/nrbf_tool.cpp) is built
// from the same values in the same order, so both writers must produce the same bytes.
static class Samples {
  static float Bits(uint bits) { return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0); }
  static string Fresh(string s) { return new string(s.ToCharArray()); }  // an instance of its own

  static readonly string[] ActorNames = {"Marine", "Tank", "Wall", "Supply Depot", "TurretT1+", "Goliath", "Medic", "S_Zombie_7"};

  static GameSaveSystem.SaveList Names(int count) {
    var list = new GameSaveSystem.SaveList();
    for (int i = 0; i < count; ++i) list.names.Add("save " + i.ToString(CultureInfo.InvariantCulture));
    return list;
  }

  static void Upgrades(GameSaveSystem.SaveData d) {
    GameSaveSystem.UpgradeInfo[] all = {d.NuclearPowerInfo, d.NuclearDelayInfo, d.InfantryArmorInfo, d.InfantryWeaponsInfo,
        d.MachineShipInfo, d.PhysicsLabInfo, d.DragonSkinInfo, d.BladeStormInfo, d.UltraBoostInfo, d.NemesisInfo};
    for (int i = 0; i < all.Length; ++i) {
      all[i].TimeSec = i * 10;
      all[i].IsWait = i % 2 == 0;
      all[i].Level = i;
      all[i].IsComplete = i % 3 == 0;
      all[i].IsClose = i % 4 == 0;
      all[i].Money = 100 * i;
    }
  }

  static GameSaveSystem.SaveData Scalars() {
    var d = new GameSaveSystem.SaveData();
    d.Version = 1;
    d.Kill = 321;
    d.Energy = 2500;
    d.Metal = 10000;
    d.spawnTime = 0.5f;
    d.currSpawnTime = Bits(0x3EAAAAAB);  // 1/3
    d.stage = 7;
    d.currStage = 6;
    d.bossStage = 2;
    d.isBreakTime = true;
    d.timer = Bits(0x00000001);  // the smallest subnormal
    d.zombieCount = 10;
    d.breakCount = 3;
    d.totalBreakCount = 9;
    Upgrades(d);
    return d;
  }

  static GameSaveSystem.ActorInfo Actor(string name, int level, int exp, int hp, float x, float z) {
    var a = new GameSaveSystem.ActorInfo();
    a.assetName = name;
    a.Level = level;
    a.Exp = exp;
    a.HP = hp;
    a.x = x;
    a.z = z;
    return a;
  }

  public static object Make(string kind) {
    switch (kind) {
      case "list": {
        var list = new GameSaveSystem.SaveList();
        list.names.Add("Alpha");
        list.names.Add("Beta");
        list.names.Add("세이브 파일");
        list.names.Add("日本語のセーブ");
        list.names.Add("émoji 🎮");
        list.names.Add("quote \" backslash \\ tab \t end");
        list.names.Add(new string('n', 200));
        return list;
      }
      case "list-257": return Names(257);
      case "list-768": return Names(768);
      case "language": return 10;
      case "save-empty": return new GameSaveSystem.SaveData();
      case "save-small": {
        var d = Scalars();
        for (int i = 1; i <= 5; ++i) d.zombieIndexs.Add(i);
        d.actorInfos.Add(Actor(Fresh("Command Center"), 2, 0, 3000, 0f, 0f));
        d.actorInfos.Add(Actor(Fresh("Marine"), 1, 40, 55, -1.5f, 2.25f));
        d.actorInfos.Add(Actor(Fresh("S_Zombie_49"), 3, 7, 1, Bits(0x7F7FFFFF), Bits(0x80000000)));
        return d;
      }
      case "save-5000": {
        var d = Scalars();
        for (int i = 1; i <= 49; ++i) d.zombieIndexs.Add(i);
        for (int i = 0; i < 5000; ++i)
          d.actorInfos.Add(Actor(Fresh(ActorNames[i % 8]), i % 4, (i * 7) % 1000, 1 + (i * 13) % 500, (i % 100 - 50) * 0.5f,
                                 (i / 100 - 25) * 0.5f));
        return d;
      }
      case "save-strings": {
        var d = Scalars();
        string shared = Fresh("Shared Name");
        d.actorInfos.Add(Actor(shared, 0, 0, 1, 0f, 0f));
        d.actorInfos.Add(Actor(shared, 1, 0, 1, 0f, 0f));
        d.actorInfos.Add(Actor(Fresh("Shared Name"), 2, 0, 1, 0f, 0f));
        d.actorInfos.Add(Actor(shared, 3, 0, 1, 0f, 0f));
        d.actorInfos.Add(Actor(new string('x', 130), 0, 0, 1, 0f, 0f));
        d.actorInfos.Add(Actor(new string('y', 16384), 0, 0, 1, 0f, 0f));
        d.actorInfos.Add(Actor(Fresh(""), 0, 0, 1, 0f, 0f));
        d.actorInfos.Add(Actor(Fresh("Ünïcödé 유닛 ユニット"), 0, 0, 1, 0f, 0f));
        return d;
      }
      // Only the formatter writes these: lists not built by appending, nulls inside lists,
      // one record referred to twice.
      case "list-copied": {
        var source = new List<string>();
        source.Add("first");
        source.Add(null);
        for (int i = 0; i < 300; ++i) source.Add(null);
        source.Add("after the nulls");
        var list = new GameSaveSystem.SaveList();
        list.names = new List<string>(source);
        return list;
      }
      case "save-odd": {
        var d = Scalars();
        d.zombieIndexs = new List<int>(new int[] {4, 8, 15, 16, 23, 42});
        d.actorInfos.Add(Actor("dropped", 0, 0, 1, 0f, 0f));
        d.actorInfos.Clear();
        d.actorInfos.Add(Actor(null, 1, 2, 3, float.PositiveInfinity, float.NegativeInfinity));
        d.actorInfos.Add(Actor("Marine", 1, 2, 3, Bits(0x7FC00000), 1e-7f));
        d.NemesisInfo = d.NuclearPowerInfo;
        return d;
      }
    }
    throw new ArgumentException("unknown sample kind " + kind);
  }
}

static class Dump {
  public static string Of(object root) {
    var sb = new StringBuilder();
    sb.Append("root = ");
    Object(sb, root, 0);
    return sb.ToString();
  }

  static void Indent(StringBuilder sb, int depth) { sb.Append(' ', depth * 2); }

  // A type's full name without assembly parts: "List`1[[System.Int32, mscorlib, ...]]" is
  // "List`1[[System.Int32]]".
  static string TypeName(Type t) {
    if (t.IsArray) return TypeName(t.GetElementType()) + "[" + new string(',', t.GetArrayRank() - 1) + "]";
    if (!t.IsGenericType) return t.FullName;
    var args = new List<string>();
    foreach (Type a in t.GetGenericArguments()) args.Add(TypeName(a));
    return t.GetGenericTypeDefinition().FullName + "[[" + string.Join("],[", args.ToArray()) + "]]";
  }

  static string ElementName(Type t) {
    if (t == typeof(int)) return "int";
    if (t == typeof(bool)) return "bool";
    if (t == typeof(float)) return "float";
    if (t == typeof(string)) return "string";
    return TypeName(t);
  }

  public static string Float(float f) {
    if (float.IsNaN(f)) return "nan";
    if (float.IsPositiveInfinity(f)) return "inf";
    if (float.IsNegativeInfinity(f)) return "-inf";
    if (f == 0) return (BitConverter.GetBytes(f)[3] & 0x80) != 0 ? "-0" : "0";
    // .NET writes the exponent as "E+10"; the dump has printf's "e+10".
    return f.ToString("G9", CultureInfo.InvariantCulture).Replace('E', 'e');
  }

  static void Quoted(StringBuilder sb, string s) {
    sb.Append('"');
    foreach (char c in s) {
      if (c == '"' || c == '\\') sb.Append('\\').Append(c);
      else if (c < 0x20 || c == 0x7F) sb.Append("\\u").Append(((int)c).ToString("X4", CultureInfo.InvariantCulture));
      else sb.Append(c);
    }
    sb.Append('"');
  }

  static void Value(StringBuilder sb, Type declared, object v, int depth) {
    if (declared == typeof(int)) sb.Append("int ").Append(((int)v).ToString(CultureInfo.InvariantCulture)).Append('\n');
    else if (declared == typeof(bool)) sb.Append((bool)v ? "bool true\n" : "bool false\n");
    else if (declared == typeof(float)) sb.Append("float ").Append(Float((float)v)).Append('\n');
    else if (v == null) sb.Append("null\n");
    else if (v is string) {
      sb.Append("string ");
      Quoted(sb, (string)v);
      sb.Append('\n');
    } else Object(sb, v, depth);
  }

  static void Object(StringBuilder sb, object o, int depth) {
    Type t = o.GetType();
    if (t.IsArray) {
      var array = (Array)o;
      Type element = t.GetElementType();
      sb.Append(ElementName(element)).Append('[').Append(array.Length.ToString(CultureInfo.InvariantCulture)).Append("]\n");
      for (int i = 0; i < array.Length; ++i) {
        Indent(sb, depth + 1);
        sb.Append('[').Append(i.ToString(CultureInfo.InvariantCulture)).Append("] = ");
        Value(sb, element, array.GetValue(i), depth + 1);
      }
      return;
    }
    sb.Append(TypeName(t)).Append('\n');
    foreach (MemberInfo m in FormatterServices.GetSerializableMembers(t)) {
      var f = (FieldInfo)m;
      Indent(sb, depth + 1);
      sb.Append(f.Name).Append(" = ");
      Value(sb, f.FieldType, f.GetValue(o), depth + 1);
    }
  }
}

static class Program {
  static object Read(string path) {
    using (var s = File.OpenRead(path)) return new BinaryFormatter().Deserialize(s);
  }

  static void Write(string path, object o) {
    using (var s = File.Create(path)) new BinaryFormatter().Serialize(s, o);
  }

  static double Median(List<double> v) {
    v.Sort();
    return v[v.Count / 2];
  }

  static int Main(string[] args) {
    // Files written under another library name: every assembly the formatter cannot find is
    // this one, also inside generic arguments.
    AppDomain.CurrentDomain.AssemblyResolve += (sender, e) => typeof(GameSaveSystem).Assembly;
    var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
    stdout.NewLine = "\n";
    try {
      if (args.Length == 2 && args[0] == "dump") {
        stdout.Write(Dump.Of(Read(args[1])));
      } else if (args.Length == 3 && args[0] == "write-sample") {
        Write(args[2], Samples.Make(args[1]));
      } else if (args.Length == 3 && args[0] == "bench") {
        int iterations = int.Parse(args[2], CultureInfo.InvariantCulture);
        byte[] bytes = File.ReadAllBytes(args[1]);
        var formatter = new BinaryFormatter();
        object graph = formatter.Deserialize(new MemoryStream(bytes));
        var reads = new List<double>();
        var writes = new List<double>();
        long size = 0;
        for (int i = 0; i < iterations + 2; ++i) {  // the first two warm the JIT up
          var watch = Stopwatch.StartNew();
          formatter.Deserialize(new MemoryStream(bytes));
          double read = watch.Elapsed.TotalMilliseconds;
          var output = new MemoryStream();
          watch.Restart();
          formatter.Serialize(output, graph);
          double write = watch.Elapsed.TotalMilliseconds;
          size = output.Length;
          if (i >= 2) {
            reads.Add(read);
            writes.Add(write);
          }
        }
        stdout.WriteLine("read_ms " + Median(reads).ToString("F3", CultureInfo.InvariantCulture));
        stdout.WriteLine("write_ms " + Median(writes).ToString("F3", CultureInfo.InvariantCulture));
        stdout.WriteLine("bytes " + size.ToString(CultureInfo.InvariantCulture));
      } else {
        Console.Error.WriteLine("usage: Ringhold.exe dump FILE | write-sample KIND FILE | bench FILE ITERATIONS");
        return 2;
      }
    } catch (Exception e) {
      Console.Error.WriteLine("error: " + e.Message);
      return 1;
    }
    stdout.Flush();
    return 0;
  }
}
