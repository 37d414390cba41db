// Compile-only: public signatures of CLDC 1.1 (JSR 139); the bodies never run.
package java.lang;

public final class String {
    public String() {
        throw new RuntimeException();
    }

    public int length() {
        throw new RuntimeException();
    }

    public char charAt(int index) {
        throw new RuntimeException();
    }

    public boolean equals(Object anObject) {
        throw new RuntimeException();
    }

    public boolean startsWith(String prefix) {
        throw new RuntimeException();
    }

    public boolean endsWith(String suffix) {
        throw new RuntimeException();
    }

    public int indexOf(int ch) {
        throw new RuntimeException();
    }

    public String substring(int beginIndex, int endIndex) {
        throw new RuntimeException();
    }

    public String toString() {
        throw new RuntimeException();
    }

    public static String valueOf(Object obj) {
        throw new RuntimeException();
    }

    public static String valueOf(int i) {
        throw new RuntimeException();
    }
}
