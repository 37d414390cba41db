// Compile-only: public signatures of CLDC 1.1 (JSR 139); the bodies never run.
package java.lang;

public final class StringBuffer {
    public StringBuffer() {
        throw new RuntimeException();
    }

    public StringBuffer(String str) {
        throw new RuntimeException();
    }

    public StringBuffer append(Object obj) {
        throw new RuntimeException();
    }

    public StringBuffer append(String str) {
        throw new RuntimeException();
    }

    public StringBuffer append(char c) {
        throw new RuntimeException();
    }

    public StringBuffer append(int i) {
        throw new RuntimeException();
    }

    public String toString() {
        throw new RuntimeException();
    }
}
